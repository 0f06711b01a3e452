// The picture from the keyboard: a focus stop after «Справка» whose keys walk every family and
// every plane, stopping at the ends, each curve lit, told and announced; Enter opens the
// explorer at the curve shown, the Menu key and Shift+F10 the picture's menu there; the
// picture's shortcuts work from every field, whose own filters still drop what they drop; and
// the readout shows over the picture whichever window is active.
#include "picture_curves.h"
#include "readout.h"
#include "section_explorer_window.h"
#include "shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <set>

using saddleplot::Curve;
using saddleplot::Family;
using saddleplot::SectionPlane;

class PictureKeysTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabReachesThePictureAfterHelpAndLightsTheFirstCurve();
    void theKeysWalkEveryFamilyAndEveryPlaneAndStopAtTheEnds_data();
    void theKeysWalkEveryFamilyAndEveryPlaneAndStopAtTheEnds();
    void enterOpensTheExplorerAtTheCurveShown();
    void theMenuOpensAtTheCurrentCurve_data();
    void theMenuOpensAtTheCurrentCurve();
    void everyMenuEntryHasItsOwnShortcut();
    void ctrlEFromEachFieldOpensTheExplorer_data();
    void ctrlEFromEachFieldOpensTheExplorer();
    void theFieldsStillDropTheClipboardChords_data();
    void theFieldsStillDropTheClipboardChords();
    void theReadoutShowsWhileTheExplorerIsActive();

private:
    void draw(bool axes = false);
    // Tab from «Справка» onto the picture.
    void tabOntoThePicture();
    // The explorer belongs to the form and can be asked for before it is first opened, as the
    // shortcut test does.
    saddleplot::SectionExplorerWindow& explorer() const { return *form->sectionExplorer; }
    // The readout the keys show beside the current curve.
    QLabel* readout() const { return form->Image2->findChild<QLabel*>("CurveReadout"); }
    // Builds the expected text from the drawing now on show, so it may be called only after
    // draw(); before that raster() is null.
    QString readoutOf(Curve curve) const {
        return QString::fromStdString(
            saddleplot::describeCurve(curve, *form->Image2->raster()->drawing, '.').text);
    }
};

void PictureKeysTest::init() {
    QVERIFY(showForm());
}

void PictureKeysTest::cleanup() {
    // The tooltip belongs to the application and not to the form, so one left showing would still
    // be visible in the next test.
    QToolTip::hideText();
    closeForm();
}

void PictureKeysTest::draw(bool axes) {
    // Set before the click, because the picture is drawn with the boxes as they stand at that
    // moment.
    form->CheckBox1->setChecked(axes);
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
}

void PictureKeysTest::tabOntoThePicture() {
    // Arrives by a real Tab from the stop before, since setFocus() on the picture would skip the
    // tab order that is being tested.
    form->Button2->setFocus();
    QTest::keyClick(form->Button2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Image2);
}

void PictureKeysTest::tabReachesThePictureAfterHelpAndLightsTheFirstCurve() {
    draw();
    // Connected before the picture gets the focus, so the single announcement counted below is the
    // one that the focus caused.
    QSignalSpy announced(form->Image2, &saddleplot::PlotImage::announced);
    // Taken after drawing but before the focus arrives, to serve as the unlit picture for both
    // comparisons below.
    const QImage before = form->Image2->grab().toImage();
    tabOntoThePicture();
    // The X sections run over 41 planes and the walk begins at the lowest index, -20.
    const Curve first{Family::XSection, -20};
    QCOMPARE(form->Image2->pointedCurve(), first);
    QVERIFY(readout() && readout()->isVisible());
    QCOMPARE(readout()->text(), readoutOf(first));
    // beside the curve's top
    const auto top = saddleplot::testing::pixelsOfCurve(*form->Image2->raster(), first);
    // Widens the label's rectangle by 30 pixels to the left and upwards only, so the curve's top
    // may lie up to 30 pixels before the label's corner but not beyond its right or lower edge.
    // The label's geometry is compared in screen coordinates, hence mapToGlobal.
    QVERIFY(readout()->geometry().adjusted(-30, -30, 0, 0).contains(
        form->Image2->mapToGlobal(QPoint(int(top.front().column), int(top.front().row)))));
    QCOMPARE(announced.size(), 1);
    // The last emission, and of that its first argument.
    QCOMPARE(announced.back().front().toString(), readoutOf(first));
    // The readout has line breaks and the accessible name is one line: "A\nB" would become "A: B".
    QCOMPARE(form->Image2->accessibleName(), readoutOf(first).replace('\n', ": "));
    // lit as under the pointer, and a frame round the picture shows where the keys go
    const QImage focused = form->Image2->grab().toImage();
    const auto pixels = saddleplot::testing::pixelsOfCurve(*form->Image2->raster(), first);
    const QPoint onCurve(int(pixels.back().column), int(pixels.back().row));
    // A lit curve is drawn in pure white.
    QCOMPARE(focused.pixel(onCurve), qRgb(255, 255, 255));
    // (1, 250) lies on the left edge, halfway down, where the frame passes. Only a change is
    // required, so the frame's colour is free.
    QVERIFY(focused.pixel(1, 250) != before.pixel(1, 250));

    QTest::keyClick(form->Image2, Qt::Key_Tab); // on round to the first field
    QCOMPARE(QApplication::focusWidget(), form->Edit1);
    QVERIFY(!form->Image2->pointedCurve());
    QVERIFY(!readout()->isVisible());
    QCOMPARE(form->Image2->accessibleName(), QStringLiteral("Рисунок поверхности"));
    // Compares the whole picture, so any trace of the light or the frame left behind after the
    // focus has gone fails.
    QCOMPARE(form->Image2->grab().toImage(), before);
}

void PictureKeysTest::theKeysWalkEveryFamilyAndEveryPlaneAndStopAtTheEnds_data() {
    QTest::addColumn<bool>("axes");
    QTest::newRow("without the axes") << false;
    QTest::newRow("with the axes, the last family") << true;
}

void PictureKeysTest::theKeysWalkEveryFamilyAndEveryPlaneAndStopAtTheEnds() {
    QFETCH(bool, axes);
    draw(axes);
    tabOntoThePicture();
    // value() throws if no curve is lit, so a key that lost the current curve cannot go unnoticed.
    const auto current = [&] { return form->Image2->pointedCurve().value(); };
    // Each family: Home, then → to the end, one plane each, then → stays; Home comes back.
    struct Family_ {
        Family first;
        int planes;
    };
    // One entry for each stop of the Down key, with the number of curves that Right passes through
    // there, the first included. The family is checked only at the beginning of a row, because a
    // row may run on into curves of another family. The counts hold for the opening values of the
    // fields; the 41, for one, is the text of Edit8.
    std::vector<Family_> families{{Family::XSection, 41},
                                  {Family::LevelBelow, 39},
                                  {Family::Parabola, 1},
                                  {Family::Z0Line, 1}};
    if (axes)
        families.push_back({Family::Axis, 3});
    for (std::size_t f = 0; f < families.size(); ++f) {
        if (f > 0)
            QTest::keyClick(form->Image2, Qt::Key_Down);
        // Down need not land on the first curve of a row: among the levels it lands in the middle.
        // Home gives the count a fixed start.
        QTest::keyClick(form->Image2, Qt::Key_Home);
        QCOMPARE(current().family, families[f].first);
        // Holds the family together with the index, because curves of different families may share
        // an index. It starts with the curve that Home reached.
        std::set<std::pair<int, int>> reached{{int(current().family), current().index}};
        QString told = readout()->text();
        // Starts at 1, since the first curve is already counted: 41 planes take 40 presses, and a
        // row of one takes none.
        for (int k = 1; k < families[f].planes; ++k) {
            QTest::keyClick(form->Image2, Qt::Key_Right);
            // insert() reports false for a curve seen before, so a key that stood still or turned
            // back fails at that very step.
            QVERIFY(reached.insert({int(current().family), current().index}).second);
            // Neighbouring curves have to read differently, or a listener could not tell that the
            // key had moved.
            QVERIFY(readout()->text() != told);
            told = readout()->text();
            QCOMPARE(told, readoutOf(current()));
            QVERIFY(readout()->isVisible());
        }
        // The loop has used up the planes, so this has to be the end: one more Right may not leave
        // it or wrap round, and End has to agree on where it is.
        const Curve last = current();
        QTest::keyClick(form->Image2, Qt::Key_Right);
        QCOMPARE(current(), last);
        QTest::keyClick(form->Image2, Qt::Key_End);
        QCOMPARE(current(), last);
        QTest::keyClick(form->Image2, Qt::Key_Home);
        QCOMPARE(current().family, families[f].first);
        // Left at the first curve may not slip back into the family above.
        QTest::keyClick(form->Image2, Qt::Key_Left);
        QCOMPARE(current().family, families[f].first);
    }
    const Curve lastFamily = current();
    QTest::keyClick(form->Image2, Qt::Key_Down);
    QCOMPARE(current(), lastFamily);
    // One Up fewer than there are rows: three without the axes, four with them. That leads from
    // the last row back to the X sections, where a further Up has to stay.
    for (std::size_t f = 1; f < families.size(); ++f)
        QTest::keyClick(form->Image2, Qt::Key_Up);
    QCOMPARE(current().family, Family::XSection);
    QTest::keyClick(form->Image2, Qt::Key_Up);
    QCOMPARE(current().family, Family::XSection);
}

void PictureKeysTest::enterOpensTheExplorerAtTheCurveShown() {
    draw();
    tabOntoThePicture();
    QTest::keyClick(form->Image2, Qt::Key_Right);
    QTest::keyClick(form->Image2, Qt::Key_Return);
    QVERIFY(explorer().isVisible());
    QCOMPARE(explorer().state()->plane, SectionPlane::X);
    // One step from the first X section, at index -19: -19 x 0.05 = -0.95. The first section
    // itself would open the explorer with another value, so this proves that it follows the
    // current curve.
    QCOMPARE(explorer().state()->valueText, std::string("-0.95"));
}

// The key and the modifiers travel as ints and are cast back to their Qt types when the key is
// sent.
void PictureKeysTest::theMenuOpensAtTheCurrentCurve_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("the Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

void PictureKeysTest::theMenuOpensAtTheCurrentCurve() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    draw();
    tabOntoThePicture();
    QTest::keyClick(form->Image2, Qt::Key_Down); // the middle level, z = -0.05
    const Curve curve = form->Image2->pointedCurve().value();
    const auto pixels = saddleplot::testing::pixelsOfCurve(*form->Image2->raster(), curve);
    // Starts from the first pixel and moves to any with a smaller row, as rows count downwards. On
    // a tie the earlier pixel stays.
    QPoint top(int(pixels.front().column), int(pixels.front().row));
    for (const auto& pixel : pixels)
        if (pixel.row < top.y())
            top = QPoint(int(pixel.column), int(pixel.row));
    QList<QAction*> shown;
    QRect at;
    // Queued before the key is sent, because shown and at are read as soon as keyClick returns:
    // the timer has to fire while the menu is open, and closing the menu lets the key press
    // finish. If no menu came up, shown stays empty and the comparison below fails.
    QTimer::singleShot(0, this, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = menu->actions();
            at = menu->geometry();
            menu->close();
        }
    });
    QTest::keyClick(form->Image2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown, form->Image2->actions());
    // at the curve: its corner there, or as near as the screen's edges let it stand
    const QPoint curveTop = form->Image2->mapToGlobal(top);
    // Widened by 40 pixels on each side, for a menu that has been pushed away from the curve by
    // the edge of the screen.
    QVERIFY2(at.adjusted(-40, -40, 40, 40).contains(curveTop),
             qPrintable(QString("%1,%2 %3 x %4 against %5,%6")
                            .arg(at.left())
                            .arg(at.top())
                            .arg(at.width())
                            .arg(at.height())
                            .arg(curveTop.x())
                            .arg(curveTop.y())));
    QCOMPARE(form->Image2->model().currentCurve(), curve); // the keys go on from there
}

void PictureKeysTest::everyMenuEntryHasItsOwnShortcut() {
    // Collects the shortcuts met so far. Two equal ones in the same window would be ambiguous to
    // Qt, which then triggers neither action.
    QSet<QKeySequence> shortcuts;
    for (const QAction* action : form->Image2->actions()) {
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY2(!shortcuts.contains(action->shortcut()), qPrintable(action->text()));
        shortcuts.insert(action->shortcut());
        // An action that belongs to the picture alone would answer only while the picture has the
        // focus; adding it to the form as well lets the fields use it.
        QVERIFY(form->actions().contains(action)); // anywhere in the window
    }
    QCOMPARE(form->colourBlindPaletteAction->shortcut(), QKeySequence("Ctrl+Shift+L"));
    // Here only the presence of a shortcut is asked for, not that it differs from those of the
    // main window.
    for (const QAction* action : explorer().actions())
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
}

void PictureKeysTest::ctrlEFromEachFieldOpensTheExplorer_data() {
    QTest::addColumn<int>("field");
    // The tag is a temporary string, which is fine because newRow() copies it.
    for (int number = 1; number <= 9; ++number)
        QTest::newRow(qPrintable(QString("Edit%1").arg(number))) << number;
}

// As a user would: Enter in z = draws, and Ctrl+E at once, the focus still in the field.
void PictureKeysTest::ctrlEFromEachFieldOpensTheExplorer() {
    QFETCH(int, field);
    // Draws through Enter and not through draw(), so that no button click has moved the focus or
    // the state of the window beforehand.
    QTest::keyClick(form->Edit7, Qt::Key_Return);
    QVERIFY(form->Image2->hasRaster());
    edit(field)->setFocus();
    // Read after drawing and just before the chord, so the comparison shows whether the E was
    // typed into the field.
    const QString text = edit(field)->text();
    QTest::keyClick(edit(field), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(explorer().isVisible());
    QCOMPARE(edit(field)->text(), text);
    // The picture goes when a field is edited, so its survival also shows that the chord did not
    // count as an edit.
    QVERIFY(form->Image2->hasRaster());
}

void PictureKeysTest::theFieldsStillDropTheClipboardChords_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    for (int number = 1; number <= 9; ++number) {
        // Two chords in nine fields make 18 rows, each with a tag that names its chord and its
        // field.
        for (const auto& [name, key] : {std::pair{"V", Qt::Key_V}, std::pair{"Z", Qt::Key_Z}})
            QTest::newRow(qPrintable(QString("Ctrl+%1 in Edit%2").arg(name).arg(number)))
                << number << int(key);
    }
}

void PictureKeysTest::theFieldsStillDropTheClipboardChords() {
    QFETCH(int, field);
    QFETCH(int, key);
    draw();
    // A character that the field could accept, so a paste that got through would be seen.
    QApplication::clipboard()->setText("7");
    // Gives undo something to take back. In Edit1, which opens empty, the text is now 1: a paste
    // would make it 17 and an undo would empty it.
    QTest::keyClicks(edit(field), "1");
    const QString text = edit(field)->text();
    QTest::keyClick(edit(field), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(edit(field)->text(), text);
}

// The readout shows over the picture while the explorer beside it is the active window.
void PictureKeysTest::theReadoutShowsWhileTheExplorerIsActive() {
    draw();
    form->exploreAction->trigger();
    // The window system activates a window in its own time, so the test waits for it instead of
    // checking once.
    QTRY_COMPARE(QApplication::activeWindow(), &explorer());
    QTest::mouseMove(form->Image2, QPoint(410, 15)); // the parabola's end
    // A tooltip comes up after a delay, so up to three seconds are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    // Under the pointer the readout is the application's tooltip, while the keys use the label
    // named CurveReadout; the text is the same for both.
    QCOMPARE(QToolTip::text(), readoutOf({Family::Parabola, 1}));
    // Showing the readout may not take the activation away from the explorer.
    QCOMPARE(QApplication::activeWindow(), &explorer());
}

QTEST_MAIN(PictureKeysTest)
#include "picture_keys_test.moc"
