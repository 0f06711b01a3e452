// The section explorer in the real window: opened by Ctrl+E and by a double-click on a curve,
// driven by keyboard, field and «Пуск», telling screen readers its equation, wiped with the
// picture, lit over the picture on screen only, and saving its view and its sweep.
#include "picture_curves.h"
#include "qt_desktop.h"
#include "readout.h"
#include "section_stops.h"
#include "shown_form.h"

#include <QAccessible>
#include <QAudioDevice>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <set>

using saddleplot::Curve;
using saddleplot::Family;
using saddleplot::SectionExplorerWindow;
using saddleplot::SectionPlane;

// Drives the real main form and its section explorer with simulated clicks and keys, then compares
// the result with the library's own functions or with files made by the separate render program.
// Each test and each data row gets its own form and an empty temporary folder through init and
// cleanup. Tests that need a picture call draw first, because the drawing and the explorer's state
// are there only after it, and then open the explorer by openAt or by its action. Questions and
// messages go to the recording desktop, whose answers a test sets before the action and whose
// records it reads afterwards.
Q_DECLARE_METATYPE(Curve)

// QCOMPARE compares doubles within a tolerance; a plane must be the very double.
#define COMPARE_EXACTLY(actual, expected)                                                          \
    QVERIFY2(                                                                                      \
        (actual) == (expected),                                                                    \
        qPrintable(                                                                                \
            QStringLiteral("%1 is not %2").arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17)))

namespace {

// QImage::pixel returns the alpha byte too, while the plot's colours are compared without one.
// Setting it to 0xFF makes the two comparable: 0x123456 becomes 0xFF123456.
QRgb opaque(saddleplot::Rgb colour) {
    return 0xFF000000u | colour;
}

} // namespace

// QObject has to stay the first base, since moc requires that of a class with several bases. QTest
// runs the private slots below as tests, and a slot ending in _data fills the rows for its
// namesake.
class SectionExplorerTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlEOpensAtTheSaddleLevelThenAtTheFamilyLastShown();
    void aDoubleClickOpensAtTheCurvesPlane_data();
    void aDoubleClickOpensAtTheCurvesPlane();
    void aDoubleClickOnAnAxisOpensNothing();
    void theFamilyBoxSwitchesFamily();
    void theFamiliesAtAnAngleTakeTheirFields_data();
    void theFamiliesAtAnAngleTakeTheirFields();
    void aDoubleClickOnTheSurfacePicksTheTangentPlanesPoint();
    void keysMoveThePlaneAndTheLabelFollows_data();
    void keysMoveThePlaneAndTheLabelFollows();
    void theKeysWorkFromEveryControlButTheValueField();
    void theValueFieldTakesNumbersAndTellsOfOthers();
    void playThenPauseMovesThePlane();
    void theEquationIsAnnouncedWhenItChanges();
    void everyControlIsNamed();
    void aChangeOfAFieldWipesTheExplorer();
    void theHighlightIsOnScreenOnly();
    void atADrawnPlaneTheHighlightCoversTheReadoutsHighlight_data();
    void atADrawnPlaneTheHighlightCoversTheReadoutsHighlight();
    void theViewIsSavedInEachFormat_data();
    void theViewIsSavedInEachFormat();
    void theSweepIsSavedAsAGif();
    void aNameGetsTheExtensionOfTheChosenKind_data();
    void aNameGetsTheExtensionOfTheChosenKind();
    void aCancelledSweepLeavesNoFile_data();
    void aCancelledSweepLeavesNoFile();
    void theSectionIsHeardOrAMessageSaysWhyNot();
    void itOpensBesideThePictureScaledToTheScreen();

private:
    void draw();
    SectionExplorerWindow& explorer() const { return *form->sectionExplorer; }
    // Needs an open explorer with a picture: value() has nothing to return after the window is
    // closed. The reference follows the explorer, so a test that compares with an earlier state
    // copies what it needs before the next step.
    const saddleplot::ExplorerState& state() const { return explorer().state().value(); }
    // Only valid after draw, since both the raster and its drawing have to be there.
    const saddleplot::Drawing& drawing() const { return form->Image2->raster()->drawing.value(); }
    // A pixel of the curve where the pointer finds that curve.
    QPoint pointOn(Curve curve) const;
    void openAt(Curve curve);
    QImage onScreen() const { return form->Image2->grab().toImage(); }
    void expectControlsFollowTheState();
    QByteArray rendered(const QStringList& options, const QString& name);

    // Holds one path for the whole run; cleanup empties it between tests, and the directory goes
    // away with this object.
    QTemporaryDir folder;
};

void SectionExplorerTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // settings of their own, not the user's
    // If the directory could not be made, the failure here keeps QTest from running the tests that
    // write into it.
    QVERIFY(folder.isValid());
}

// QTest calls this before every test function and again before every data row, so no row sees the
// fields or the explorer of the row before.
void SectionExplorerTest::init() {
    QVERIFY(showForm());
}

void SectionExplorerTest::cleanup() {
    form.reset();
    // This removes the directory itself as well as its contents, so the next line makes it again
    // under the same path. Tests that expect an empty folder after a cancelled save rely on that.
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
}

// Presses the form's button and requires a raster that carries its drawing, which drawing() and
// the section functions read. A test may call it again after a change of a field has wiped the
// picture.
void SectionExplorerTest::draw() {
    form->Button1->click();
    QVERIFY(form->Image2->raster() && form->Image2->raster()->drawing);
}

// Tries the curve's pixels in turn and returns the first one that curveNear assigns to this very
// curve. Where curves meet, the pointer may find the other one, and a double-click there would
// open the wrong section. The result is (-1, -1) when no pixel qualifies, so callers check x
// before they use it.
QPoint SectionExplorerTest::pointOn(Curve curve) const {
    for (const saddleplot::Pixel& pixel :
         saddleplot::testing::pixelsOfCurve(*form->Image2->raster(), curve)) {
        const QPoint point(int(pixel.column), int(pixel.row));
        if (form->Image2->curveNear(point) == curve)
            return point;
    }
    return {-1, -1};
}

// Opens the explorer the way a user does, by a double-click at a pixel from pointOn, so the curve
// must have a plane of its own.
void SectionExplorerTest::openAt(Curve curve) {
    const QPoint point = pointOn(curve);
    QVERIFY(point.x() >= 0);
    QTest::mouseDClick(form->Image2, Qt::LeftButton, {}, point);
    QVERIFY(explorer().isVisible());
    // A window becomes active only through events, so this waits for it; the keys sent afterwards
    // need the explorer to have the focus.
    QTRY_COMPARE(QApplication::activeWindow(), &explorer());
}

// The slider, the field and the equation show what the explorer says.
void SectionExplorerTest::expectControlsFollowTheState() {
    // Stops are numbered from 0, so with 41 stops, for example, the slider would end at 40.
    QCOMPARE(explorer().planeSlider->maximum(), state().stopCount - 1);
    QCOMPARE(explorer().planeSlider->value(), state().stop);
    QCOMPARE(explorer().valueEdit->text(), QString::fromStdString(state().valueText));
    QStringList lines;
    for (const std::string& line : state().equation)
        lines << QString::fromStdString(line);
    QCOMPARE(explorer().equationLabel->text(), lines.join('\n'));
    // The box's index is the family's number. The tests also use SectionPlane values as indexes,
    // so the first entries of the box must keep the order of both enumerations.
    QCOMPARE(explorer().familyBox->currentIndex(), int(state().family));
}

void SectionExplorerTest::ctrlEOpensAtTheSaddleLevelThenAtTheFamilyLastShown() {
    QVERIFY(form->Image2->actions().contains(form->exploreAction));
    QCOMPARE(form->exploreAction->text(), QStringLiteral("Исследовать сечение…"));
    // The key goes to an edit field of the main window, which shows that the shortcut works while
    // the user is typing there.
    QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!explorer().isVisible()); // no picture yet

    draw();
    QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(explorer().isVisible());
    QCOMPARE(explorer().windowTitle(), QStringLiteral("Сечение поверхности"));
    QVERIFY(!explorer().isModal());
    QCOMPARE(state().plane, SectionPlane::Z);
    // QCOMPARE's tolerance is relative to the values compared, so against 0.0 it accepts nothing
    // but zero.
    QCOMPARE(state().at, 0.0);
    expectControlsFollowTheState();

    explorer().familyBox->setCurrentIndex(int(SectionPlane::X));
    // Moves the plane off the place where the family opens; otherwise a remembered plane could not
    // be told from a fresh start.
    QTest::keyClick(explorer().planeSlider, Qt::Key_Right);
    const double at = state().at;
    explorer().close();
    QVERIFY(!explorer().isVisible());
    // Closing drops the explorer's state, yet the family and the exact plane must come back with
    // the next opening.
    QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(explorer().isVisible());
    QCOMPARE(state().plane, SectionPlane::X);
    COMPARE_EXACTLY(state().at, at);
}

// The rows take each family of curves that lies in a plane of the explorer, with indexes on both
// sides of zero for x = const. Axes have no such plane and are tested separately.
void SectionExplorerTest::aDoubleClickOpensAtTheCurvesPlane_data() {
    QTest::addColumn<Curve>("curve");
    QTest::newRow("a section x = const") << Curve{Family::XSection, 3};
    QTest::newRow("the last section x = const") << Curve{Family::XSection, -20};
    QTest::newRow("the parabola y = y0") << Curve{Family::Parabola, 1};
    QTest::newRow("a line of z = z0") << Curve{Family::Z0Line, 2};
    QTest::newRow("a level below the saddle") << Curve{Family::LevelBelow, 7};
    QTest::newRow("a level above the saddle") << Curve{Family::LevelAbove, 4};
}

// The expected plane comes from sectionOf for the same curve, so the test compares the way through
// the pointer with the library's direct answer. The position must be the same double, not merely
// one close to it.
void SectionExplorerTest::aDoubleClickOpensAtTheCurvesPlane() {
    QFETCH(Curve, curve);
    draw();
    const auto section = saddleplot::sectionOf(curve, drawing());
    QVERIFY(section);
    openAt(curve);
    QCOMPARE(state().plane, section->plane);
    COMPARE_EXACTLY(state().at, section->at);
    expectControlsFollowTheState();
}

void SectionExplorerTest::aDoubleClickOnAnAxisOpensNothing() {
    // Set before drawing, because a change of this box afterwards wipes the picture.
    form->CheckBox1->setChecked(true);
    draw();
    const QPoint onAxis = pointOn({Family::Axis, 1});
    QVERIFY(onAxis.x() >= 0);
    // Makes sure that the pointer really finds the axis here, so that the closed explorer below is
    // not just the result of a click on empty space.
    QCOMPARE(form->Image2->curveNear(onAxis)->family, Family::Axis);
    QTest::mouseDClick(form->Image2, Qt::LeftButton, {}, onAxis);
    QVERIFY(!explorer().isVisible());
}

void SectionExplorerTest::theFamilyBoxSwitchesFamily() {
    draw();
    // Starts at a level away from the saddle, so that even the z = const view at 0 differs from
    // the picture saved below.
    openAt({Family::LevelBelow, 3});
    // Three of the six are checked here; the ones at an angle need fields of their own and have
    // the next test.
    QCOMPARE(explorer().familyBox->count(), 6);
    const QPixmap level = explorer().viewLabel->pixmap();
    const struct {
        SectionPlane plane;
        const char* caption;
        const char* field;
        const char* equation;
    } families[] = {{SectionPlane::X, "x = const", "x = ", "Парабола"},
                    {SectionPlane::Y, "y = const", "y = ", "Парабола"},
                    {SectionPlane::Z, "z = const", "z = ", "Пара прямых"}};
    for (const auto& family : families) {
        explorer().familyBox->setCurrentIndex(int(family.plane));
        QCOMPARE(explorer().familyBox->currentText(), QString::fromUtf8(family.caption));
        QCOMPARE(state().plane, family.plane);
        // Choosing a family puts the plane through the saddle point. That holds for z as well,
        // although the explorer was first opened at another level.
        QCOMPARE(state().at, 0.0); // through the saddle point
        QCOMPARE(explorer().valueLabel->text(), QString::fromUtf8(family.field));
        QVERIFY(explorer().equationLabel->text().startsWith(QString::fromUtf8(family.equation)));
        QCOMPARE_NE(explorer().viewLabel->pixmap().toImage(), level.toImage());
        expectControlsFollowTheState();
    }
}

void SectionExplorerTest::theFamiliesAtAnAngleTakeTheirFields_data() {
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("fields"); // typed into the family's fields, then Enter
    QTest::addColumn<QString>("value");      // typed into the value field, then Enter
    QTest::addColumn<int>("fieldsShown");
    QTest::addColumn<bool>("sliderMoves");
    QTest::addColumn<QString>("plane");   // the slider's description, or the message
    QTest::addColumn<QString>("message"); // none where the fields are taken

    using saddleplot::ExplorerFamily;
    // At 90 degrees the vertical plane runs along the y axis, which is why the description adds x
    // = 0.
    QTest::newRow("φ in degrees on the value field")
        << int(ExplorerFamily::Vertical) << QStringList{} << "90" << 0 << true
        << QString::fromUtf8("φ = 90°, x = 0") << QString();
    // A = 0, B = 0, C = 2 and D = 1 give 2z = 1: terms with a zero coefficient are left out of the
    // text.
    QTest::newRow("A, B, C in their fields, D in the value field")
        << int(ExplorerFamily::Plane) << QStringList{"0", "0", "2"} << "1" << 3 << true
        << QString::fromUtf8("2z = 1") << QString();
    // The expected text fits the surface z = x² − y². At (0.5, −0.25) the slopes are 2x = 1 and
    // −2y = 0.5, and the height is 0.25 − 0.0625 = 0.1875. The plane through that point is x +
    // 0.5y − z = 0.5 − 0.125 − 0.1875 = 0.1875.
    QTest::newRow("the tangent plane's point")
        << int(ExplorerFamily::Tangent) << QStringList{"0.5", "-0.25"} << QString() << 2 << false
        << QString::fromUtf8("x + 0.5y − z = 0.1875") << QString();
    // With all three coefficients zero there is no normal and so no plane; the input must be
    // refused with a message.
    QTest::newRow("A = B = C = 0 is no plane")
        << int(ExplorerFamily::Plane) << QStringList{"0", "0", "0"} << QString() << 3 << true
        << QString()
        << QString::fromUtf8("Плоскость не задана: A, B и C не могут быть все равны 0.");
    QTest::newRow("a point off the drawn surface")
        << int(ExplorerFamily::Tangent) << QStringList{"5", "0"} << QString() << 2 << false
        << QString()
        << QString::fromUtf8(
               "Точка (5; 0) лежит вне нарисованной части поверхности: выберите точку на ней.");
}

// Switches to the row's family, checks which controls it offers, enters the row's texts and then
// expects either the new plane or a message with nothing changed.
void SectionExplorerTest::theFamiliesAtAnAngleTakeTheirFields() {
    QFETCH(int, family);
    QFETCH(QStringList, fields);
    QFETCH(QString, value);
    QFETCH(int, fieldsShown);
    QFETCH(bool, sliderMoves);
    QFETCH(QString, plane);
    QFETCH(QString, message);
    draw();
    form->exploreAction->trigger();
    explorer().familyBox->setCurrentIndex(family);
    QCOMPARE(int(state().family), family);
    QVERIFY(state().general);
    const QString before = explorer().equationLabel->text();
    int shown = 0;
    // The families share one set of fields and show only those they need; each visible one adds 1
    // to the count.
    for (QLineEdit* field : explorer().fieldEdits)
        shown += field->isVisible();
    QCOMPARE(shown, fieldsShown);
    QCOMPARE(explorer().valueEdit->isVisible(), !value.isEmpty() || family != 5);
    // The tangent plane is fixed by its point, so there is nothing for the slider to move.
    QCOMPARE(explorer().planeSlider->isEnabled(), sliderMoves);

    // Selecting all first makes the typed text replace the old one instead of joining it, and
    // Return hands the text over.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    // setText does not count as finished editing, so all the fields are filled before any is read.
    // The Return in the first field then hands them over together, and no half-filled set is
    // judged on the way.
    for (qsizetype k = 0; k < fields.size(); ++k)
        explorer().fieldEdits[std::size_t(k)]->setText(fields[k]);
    if (!fields.isEmpty())
        type(explorer().fieldEdits[0], fields[0]);
    // Comes after the family's fields: for the general plane, D is entered once A, B and C have
    // been taken.
    if (!value.isEmpty())
        type(explorer().valueEdit, value);
    if (!message.isEmpty()) {
        QCOMPARE(desktop.messages, QStringList{message});
        QCOMPARE(explorer().equationLabel->text(), before); // nothing changed
        return;
    }
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(explorer().planeSlider->accessibleDescription(), plane);
    // Input that was taken must stay in the fields as it was typed.
    for (qsizetype k = 0; k < fields.size(); ++k)
        QCOMPARE(explorer().fieldEdits[std::size_t(k)]->text(), fields[k]);
    QCOMPARE_NE(explorer().equationLabel->text(), before);
    expectControlsFollowTheState();
}

// While the explorer shows the tangent plane, a double-click on a curve takes the surface's
// point there rather than opening the curve's own section.
void SectionExplorerTest::aDoubleClickOnTheSurfacePicksTheTangentPlanesPoint() {
    draw();
    form->exploreAction->trigger();
    explorer().familyBox->setCurrentIndex(int(saddleplot::ExplorerFamily::Tangent));
    // Kept to show that the click moved the point, not just that the point happens to lie near the
    // curve.
    const QString first = explorer().fieldEdits[0]->text();
    const Curve curve{Family::XSection, 5};
    const QPoint point = pointOn(curve);
    QVERIFY(point.x() >= 0);
    QTest::mouseDClick(form->Image2, Qt::LeftButton, {}, point);
    // The clicked curve belongs to x = const, and without the tangent family on show this click
    // would have opened that section.
    QCOMPARE(state().family, saddleplot::ExplorerFamily::Tangent);
    const double x = saddleplot::sectionOf(curve, drawing())->at; // the saddle at the origin
    // The click lands on a whole pixel, so the x read back can only be close to the curve's plane;
    // hence a tolerance instead of an exact match.
    QVERIFY(std::abs(explorer().fieldEdits[0]->text().toDouble() - x) < 0.01);
    QCOMPARE_NE(explorer().fieldEdits[0]->text(), first);
    QVERIFY(explorer().equationLabel->text().startsWith(QString::fromUtf8("касательная в точке")));
}

// Each row starts at the saddle's stop s. A plain arrow must end at s plus or minus kStopsPerStep,
// and with Shift at s plus or minus 1.
void SectionExplorerTest::keysMoveThePlaneAndTheLabelFollows_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("stops"); // from the saddle level; kStopsPerStep a drawn plane

    using saddleplot::kStopsPerStep;
    QTest::newRow("→ to the next drawn level")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers() << kStopsPerStep;
    QTest::newRow("← to the one before")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers() << -kStopsPerStep;
    QTest::newRow("Shift+→ a tenth")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::newRow("Shift+← a tenth")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1;
}

void SectionExplorerTest::keysMoveThePlaneAndTheLabelFollows() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, stops);
    draw();
    // This line lies in the plane z = z0, so the explorer opens at the saddle level from which the
    // rows count.
    openAt({Family::Z0Line, 1});
    const int saddle = state().stop;
    const QString before = explorer().equationLabel->text();

    QTest::keyClick(explorer().planeSlider, Qt::Key(key), modifiers);
    QCOMPARE(state().stop, saddle + stops);
    // The plane must be the very double that planeAtStop gives for this stop; a sum of steps could
    // drift away from the drawn planes.
    COMPARE_EXACTLY(state().at,
                    saddleplot::planeAtStop(drawing(), SectionPlane::Z, saddle + stops));
    QCOMPARE_NE(explorer().equationLabel->text(), before);
    expectControlsFollowTheState();

    // Home and End go to the first and last stops from wherever the plane is: 0 and the count less
    // one.
    QTest::keyClick(explorer().planeSlider, Qt::Key_Home);
    QCOMPARE(state().stop, 0);
    expectControlsFollowTheState();
    QTest::keyClick(explorer().planeSlider, Qt::Key_End);
    QCOMPARE(state().stop, saddleplot::stopCount(drawing(), SectionPlane::Z) - 1);
    expectControlsFollowTheState();
}

void SectionExplorerTest::theKeysWorkFromEveryControlButTheValueField() {
    draw();
    openAt({Family::XSection, 0});
    for (QWidget* control :
         std::initializer_list<QWidget*>{explorer().familyBox, explorer().planeSlider,
                                         explorer().playButton, explorer().menuButton}) {
        // End, Home and Right in this order give each control a known result whatever the one
        // before left: the last stop, then 0, then one full step.
        QTest::keyClick(control, Qt::Key_End);
        QCOMPARE(state().stop, saddleplot::stopCount(drawing(), SectionPlane::X) - 1);
        QTest::keyClick(control, Qt::Key_Home);
        QCOMPARE(state().stop, 0);
        QTest::keyClick(control, Qt::Key_Right);
        QCOMPARE(state().stop, saddleplot::kStopsPerStep);
        // A combo box uses Home, End and the arrows itself to change its choice, so this shows
        // that the explorer takes the keys before it does.
        QCOMPARE(state().plane, SectionPlane::X); // the family's box kept its choice
    }
    // The field edits its text with them.
    explorer().valueEdit->setFocus();
    const int stop = state().stop;
    QTest::keyClick(explorer().valueEdit, Qt::Key_Home);
    QTest::keyClick(explorer().valueEdit, Qt::Key_Right);
    QTest::keyClick(explorer().valueEdit, Qt::Key_End);
    QCOMPARE(state().stop, stop);
    // The cursor at the end proves that the field did receive the keys, and did not just leave the
    // plane alone because they were lost.
    QCOMPARE(explorer().valueEdit->cursorPosition(), explorer().valueEdit->text().size());
}

void SectionExplorerTest::theValueFieldTakesNumbersAndTellsOfOthers() {
    draw();
    openAt({Family::Parabola, 1});
    explorer().valueEdit->setFocus();
    explorer().valueEdit->selectAll();
    QTest::keyClicks(explorer().valueEdit, "0.25");
    QTest::keyClick(explorer().valueEdit, Qt::Key_Return);
    QCOMPARE(state().plane, SectionPlane::Y);
    QCOMPARE(state().value, 0.25);
    // The plane keeps the number typed even if it lies between two stops; only the slider goes to
    // the nearest one.
    QCOMPARE(state().stop, saddleplot::nearestStop(drawing(), SectionPlane::Y, 0.25));
    expectControlsFollowTheState();
    QVERIFY(desktop.messages.isEmpty());

    // Leaving the field takes its text too.
    explorer().valueEdit->selectAll();
    QTest::keyClicks(explorer().valueEdit, "-0.5");
    // Taking the focus away finishes the editing, so the text counts without Return.
    explorer().planeSlider->setFocus();
    QCOMPARE(state().value, -0.5);

    // A comma too, in the C locale the tests run in.
    explorer().valueEdit->setFocus();
    explorer().valueEdit->selectAll();
    QTest::keyClicks(explorer().valueEdit, "-0,25");
    QTest::keyClick(explorer().valueEdit, Qt::Key_Return);
    QCOMPARE(state().value, -0.25);
    // Once taken, the number is written back with a point, whichever separator was typed.
    QCOMPARE(explorer().valueEdit->text(), QStringLiteral("-0.25"));

    explorer().valueEdit->selectAll();
    QTest::keyClicks(explorer().valueEdit, "half");
    QTest::keyClick(explorer().valueEdit, Qt::Key_Return);
    QCOMPARE(desktop.messages,
             QStringList{QStringLiteral("«half» — не число. Введите число, например 0.5.")});
    // Text that is no number leaves the plane at the last good value, here the one typed with a
    // comma.
    QCOMPARE(state().value, -0.25);
    QVERIFY(explorer().valueEdit->hasFocus()); // back to the field, to put it right

    // A plane so far out that its section leaves the double range: said in words, and no
    // view to save.
    QVERIFY(explorer().saveViewAction->isEnabled());
    explorer().valueEdit->selectAll();
    // The square of 1e200 is 1e400, far above the largest double of about 1.8e308, so the
    // section's numbers cannot be held.
    QTest::keyClicks(explorer().valueEdit, "1e200");
    QTest::keyClick(explorer().valueEdit, Qt::Key_Return);
    QCOMPARE(state().equation,
             std::vector<std::string>{
                 "Это сечение не вычислить: его числа выходят за пределы чисел компьютера."});
    QVERIFY(!explorer().saveViewAction->isEnabled());
    // Still only the message about «half»: a plane too far out is a valid number, and its
    // explanation stands in the equation's place, not in a box.
    QCOMPARE(desktop.messages.size(), 1);

    // Passing through the field reads nothing back: the plane stays where the keys put it,
    // not where its rounded text would.
    explorer().planeSlider->setFocus();
    QTest::keyClick(explorer().planeSlider, Qt::Key_Home);
    // Three small steps from the first stop end between drawn planes, where rounded text can
    // differ from the exact position.
    for (int tenth = 0; tenth < 3; ++tenth)
        QTest::keyClick(explorer().planeSlider, Qt::Key_Right, Qt::ShiftModifier);
    // A copy, since the explorer's own state may change while the focus passes through the field.
    const saddleplot::ExplorerState stepped = state();
    explorer().valueEdit->setFocus();
    explorer().planeSlider->setFocus();
    COMPARE_EXACTLY(state().at, stepped.at);
    QCOMPARE(state().stop, stepped.stop);
}

void SectionExplorerTest::playThenPauseMovesThePlane() {
    draw();
    openAt({Family::LevelAbove, 2});
    const double at = state().at;
    QCOMPARE(explorer().playButton->text(), QStringLiteral("Пуск"));
    explorer().playButton->click();
    QCOMPARE(explorer().playButton->text(), QStringLiteral("Пауза"));
    // The sweep advances with the event loop, so the test waits for the first movement instead of
    // expecting it at once.
    QTRY_VERIFY(state().at != at);
    explorer().playButton->click();
    QCOMPARE(explorer().playButton->text(), QStringLiteral("Пуск"));
    QVERIFY(!state().playing);
    const double paused = state().at;
    // Runs the event loop for a while, so that a frame still due after the pause would have the
    // chance to move the plane and fail the next check.
    QTest::qWait(100);
    COMPARE_EXACTLY(state().at, paused);
    expectControlsFollowTheState();

    // Closing the window stops the sweep, and nothing is lit any more.
    explorer().playButton->click();
    explorer().close();
    // After close there is no state at all, so the state() helper must not be used from here on.
    QVERIFY(!explorer().state());
    QVERIFY(form->Image2->litPlane().isNull());
    const QImage closed = onScreen();
    QTest::qWait(100);
    // Comparing the whole picture catches a frame that would light a plane again after the window
    // was closed.
    QCOMPARE(onScreen(), closed);
}

// The label's description is what screen readers read; the accessibility event that tells
// them of it goes out only where a screen reader listens, never on the test's platform.
void SectionExplorerTest::theEquationIsAnnouncedWhenItChanges() {
    draw();
    // Created before the explorer opens, so that the first announcement is counted too.
    QSignalSpy announced(&explorer(), &SectionExplorerWindow::announced);
    // Reads the text from the first argument of the latest signal; at least one signal must have
    // come.
    const auto lastAnnounced = [&] { return announced.back().front().toString(); };
    const auto described = [this] {
        return QAccessible::queryAccessibleInterface(explorer().equationLabel)
            ->text(QAccessible::Description);
    };
    openAt({Family::XSection, 5});
    QCOMPARE(announced.size(), 1);
    QTest::keyClick(explorer().planeSlider, Qt::Key_Right);
    // One key press makes exactly one announcement: neither the slider nor the label may cause a
    // second one.
    QCOMPARE(announced.size(), 2);
    QCOMPARE(described(), lastAnnounced());
    QVERIFY(lastAnnounced().contains(QString::fromStdString(state().equation.front())));

    explorer().familyBox->setCurrentIndex(int(SectionPlane::Z));
    QCOMPARE(described(), lastAnnounced());
    QVERIFY(lastAnnounced().contains(QStringLiteral("Пара прямых")));

    // While playing, a few times a second at most, however often the frames come.
    announced.clear();
    explorer().playButton->click();
    QTest::qWait(1200);
    explorer().playButton->click();
    QVERIFY(!announced.isEmpty());
    // In 1.2 seconds there is room for 1.2 divided by the gap, and the 2 allows for announcements
    // at either end of the wait. With a gap of 0.5 s, for example, the limit would be 4.4, so four
    // would pass and five would not.
    QVERIFY(announced.size() <= 1.2 / saddleplot::kAnnouncementGap + 2);
    // After the pause the description must match the last text announced, or a screen reader would
    // read out an older plane.
    QCOMPARE(described(), lastAnnounced());
}

// Runs without a picture: the names must be there as soon as the window exists, whatever it shows.
void SectionExplorerTest::everyControlIsNamed() {
    const QWidget* controls[] = {explorer().familyBox,    explorer().valueEdit,
                                 explorer().playButton,   explorer().menuButton,
                                 explorer().planeSlider,  explorer().viewLabel,
                                 explorer().equationLabel};
    // A set drops duplicates, so the size check at the end also fails when two controls share a
    // name.
    std::set<QString> names;
    for (const QWidget* control : controls) {
        // The const is cast away only because Qt's query takes a plain pointer; the control is not
        // changed.
        const QString name = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control))
                                 ->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        names.insert(name);
    }
    QCOMPARE(names.size(), std::size(controls));
}

void SectionExplorerTest::aChangeOfAFieldWipesTheExplorer() {
    draw();
    openAt({Family::LevelBelow, 1});
    QVERIFY(!form->Image2->litPlane().isNull());
    // Typing in a field of the main window makes the picture out of date, and the form wipes it at
    // once.
    QTest::keyClicks(form->Edit1, "5");
    QVERIFY(!form->Image2->hasRaster());
    QVERIFY(explorer().isVisible()); // open still, showing nothing
    QVERIFY(explorer().viewLabel->pixmap().isNull());
    // The level that was open cuts the surface in a hyperbola, so its word must be gone from the
    // label.
    QVERIFY(!explorer().equationLabel->text().contains(QStringLiteral("Гипербола")));
    QVERIFY(!explorer().planeSlider->isEnabled());
    QVERIFY(!explorer().saveViewAction->isEnabled());
    QVERIFY(form->Image2->litPlane().isNull());
    QTest::keyClick(explorer().planeSlider, Qt::Key_Right); // nothing to move
    QVERIFY(form->Image2->litPlane().isNull());

    // The next picture shows again, at the plane it kept.
    draw();
    // Nothing reopened the explorer here: drawing alone must bring its view and the lit plane
    // back.
    QVERIFY(!form->Image2->litPlane().isNull());
    QVERIFY(!explorer().viewLabel->pixmap().isNull());
    QCOMPARE(state().plane, SectionPlane::Z);
    expectControlsFollowTheState();
}

// Picks pixels that the highlight really changes and follows them through the screen, the
// clipboard and the saved file. Only the screen may show the highlight; the others must keep the
// picture's own colours.
void SectionExplorerTest::theHighlightIsOnScreenOnly() {
    draw();
    openAt({Family::XSection, 4});
    const saddleplot::PlotSurface& raster = *form->Image2->raster();
    const saddleplot::PlaneHighlight& highlight = state().highlight;
    // Pixels the highlight changes on screen: of the section, and of the outline only.
    const saddleplot::Rgb colour = highlight.colour;
    QPoint lit(-1, -1), outlined(-1, -1);
    // Pixels that already have the highlight's colour in the picture are passed over, since they
    // would look right with or without it. The last suitable one is kept.
    for (const saddleplot::Pixel& pixel : highlight.section)
        if (raster.pixel(int(pixel.column), int(pixel.row)) != colour)
            lit = {int(pixel.column), int(pixel.row)};
    // A pixel may belong to both the outline and the section, so only those outside the section
    // can tell what colour the outline has.
    for (const saddleplot::Pixel& pixel : highlight.outline)
        if (std::find(highlight.section.begin(), highlight.section.end(), pixel) ==
                highlight.section.end() &&
            raster.pixel(int(pixel.column), int(pixel.row)) != highlight.outlineColour)
            outlined = {int(pixel.column), int(pixel.row)};
    QVERIFY(lit.x() >= 0 && outlined.x() >= 0);

    QCOMPARE(onScreen().pixel(lit), opaque(colour));
    QCOMPARE(onScreen().pixel(outlined), opaque(highlight.outlineColour));
    // Taken from the raster, which stays as drawn while the highlight is shown over it.
    const QRgb litInPicture = opaque(raster.pixel(lit.x(), lit.y()));

    // copied
    form->copyPictureAction->trigger();
    QCOMPARE(QApplication::clipboard()->image().pixel(lit), litInPicture);
    QCOMPARE(form->Image2->shownImage().pixel(lit), litInPicture);
    // saved
    desktop.pictureFileAnswer = folder.filePath("picture.png");
    form->savePictureAction->trigger();
    const QImage saved(desktop.pictureFileAnswer);
    // The saved picture must have the raster's own size, because the next checks use the same
    // pixel coordinates in it.
    QCOMPARE(saved.size(), QSize(500, 500));
    QCOMPARE(saved.pixel(lit), litInPicture);
    QCOMPARE(saved.pixel(outlined), opaque(raster.pixel(outlined.x(), outlined.y())));

    // A step moves it, and closing the explorer takes it away.
    const std::vector<saddleplot::Pixel> before = highlight.section;
    QTest::keyClick(explorer().planeSlider, Qt::Key_End);
    const auto lights = [this](const saddleplot::Pixel& pixel) {
        const auto& now = state().highlight;
        return std::find(now.section.begin(), now.section.end(), pixel) != now.section.end() ||
               std::find(now.outline.begin(), now.outline.end(), pixel) != now.outline.end();
    };
    // Looks for a pixel that was lit, is lit no longer and differs from the highlight in the
    // picture itself. Only such a pixel can show that the old highlight was painted over with the
    // picture again.
    const auto gone = std::find_if(before.begin(), before.end(), [&](const auto& pixel) {
        return !lights(pixel) && raster.pixel(int(pixel.column), int(pixel.row)) != colour;
    });
    QVERIFY(gone != before.end());
    const QPoint left(int(gone->column), int(gone->row));
    QCOMPARE(onScreen().pixel(left), opaque(raster.pixel(left.x(), left.y())));
    explorer().close();
    QVERIFY(form->Image2->litPlane().isNull());
    QCOMPARE(onScreen().pixel(lit), litInPicture);
}

void SectionExplorerTest::atADrawnPlaneTheHighlightCoversTheReadoutsHighlight_data() {
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<bool>("seeThrough"); // «inv»
    QTest::newRow("a section x = const") << Curve{Family::XSection, -7} << false;
    QTest::newRow("the parabola") << Curve{Family::Parabola, 1} << false;
    QTest::newRow("the pair of lines, all four") << Curve{Family::Z0Line, 3} << false;
    QTest::newRow("a level below") << Curve{Family::LevelBelow, 5} << false;
    QTest::newRow("a level above") << Curve{Family::LevelAbove, 9} << false;
    QTest::newRow("a level above, see-through") << Curve{Family::LevelAbove, 9} << true;
}

// When the plane is one that the picture draws, the pixels that curveHighlight gives for the curve
// must all be lit by the explorer in the same colour. The explorer may light more than those.
void SectionExplorerTest::atADrawnPlaneTheHighlightCoversTheReadoutsHighlight() {
    QFETCH(Curve, curve);
    QFETCH(bool, seeThrough);
    form->CheckBox3->setChecked(seeThrough);
    draw();
    const saddleplot::CurveHighlight readout =
        saddleplot::curveHighlight(*form->Image2->raster(), curve);
    // With no pixels the loop at the end would check nothing and still pass.
    QVERIFY(!readout.pixels.empty());
    openAt(curve);
    const saddleplot::PlaneHighlight& highlight = state().highlight;
    QCOMPARE(highlight.colour, readout.colour);
    const QImage screen = onScreen();
    for (const saddleplot::Pixel& pixel : readout.pixels)
        QCOMPARE(screen.pixel(int(pixel.column), int(pixel.row)), opaque(readout.colour));
}

void SectionExplorerTest::theViewIsSavedInEachFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start"); // how such a file begins
    // The escape ends before the P, which is no hexadecimal digit, so the text is the byte 0x89
    // followed by PNG.
    QTest::newRow("PNG") << "view.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "view.svg" << QByteArray("<?xml");
    QTest::newRow("PDF") << "view.pdf" << QByteArray("%PDF");
}

void SectionExplorerTest::theViewIsSavedInEachFormat() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    draw();
    openAt({Family::LevelAbove, 3});
    // Giving up writes nothing.
    explorer().saveViewAction->trigger();
    QCOMPARE(desktop.fileQuestions.size(), 1);
    QVERIFY(QDir(folder.path()).isEmpty());

    desktop.fileAnswer = folder.filePath(name);
    // The same shortcut also belongs to the main window, so the key is sent to a control of the
    // explorer and both kinds of question are counted.
    QTest::keyClick(explorer().planeSlider, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(desktop.fileQuestions.size(), 2);
    QCOMPARE(desktop.pictureFileQuestions, 0); // the main window's Ctrl+S stays out of it
    QCOMPARE(desktop.fileFilters.size(), 3);
    QFile file(desktop.fileAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith(start));
    QVERIFY(desktop.messages.isEmpty());
    if (name.endsWith(".pdf"))
        return; // a PDF carries the time it was made
    // What the renderer writes for the plane, its caption under it.
    if (name.endsWith(".png")) {
        const QImage image(desktop.fileAnswer);
        QCOMPARE(image.width(), saddleplot::kSectionViewWidth);
        // The caption is added below the view, so the image is taller than the view alone while
        // its width stays the same.
        QVERIFY(image.height() > saddleplot::kSectionViewHeight);
    }
    // Seventeen significant digits are enough to give back the same double, so the renderer cuts
    // the surface at exactly this plane and the files can be compared byte for byte.
    QCOMPARE(saved, rendered({"--section", "z=" + QString::number(state().value, 'g', 17)},
                             "rendered-" + name));
}

// saddleplot-render's file for the start-up fields and these options.
QByteArray SectionExplorerTest::rendered(const QStringList& options, const QString& name) {
    const QString file = folder.filePath(name);
    QProcess render;
    render.start(RENDER_PROGRAM, options + QStringList{"--sep", ".", "-o", file});
    if (!render.waitForFinished(120'000) || render.exitCode() != 0)
        return {};
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

void SectionExplorerTest::theSweepIsSavedAsAGif() {
    draw();
    // The sweep runs through the whole family, so the section opened here decides only that it is
    // x. The renderer below is told nothing of the curve's number.
    openAt({Family::XSection, 2});
    QVERIFY(explorer().viewLabel->actions().contains(explorer().saveSweepAction));
    desktop.fileAnswer = folder.filePath("sweep.gif");
    // Returns only when the file is finished, so it can be read straight away.
    explorer().saveSweepAction->trigger();
    QCOMPARE(desktop.fileFilters, QStringList{"Анимация GIF (*.gif)"});
    QFile file(desktop.fileAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.startsWith("GIF89a"));
    QVERIFY(desktop.messages.isEmpty());
    // The renderer's sweep with its defaults, byte for byte.
    QCOMPARE(saved, rendered({"--sweep", "x"}, "rendered.gif"));
}

// An extension already typed is kept if it belongs to any of the filters offered, in capitals or
// not; otherwise the chosen filter's extension is added. So /w/v.pdf stays as it is under PNG,
// while /w/v.gif becomes /w/v.gif.pdf, since the view cannot be saved as a GIF.
void SectionExplorerTest::aNameGetsTheExtensionOfTheChosenKind_data() {
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    const QStringList view{"Рисунок PNG (*.png)", "Векторный рисунок SVG (*.svg)",
                           "Документ PDF (*.pdf)"};
    const QStringList sweep{"Анимация GIF (*.gif)"};
    QTest::newRow("none typed, GIF") << sweep << sweep[0] << "/w/sweep"
                                     << "/w/sweep.gif";
    QTest::newRow("GIF typed") << sweep << sweep[0] << "/w/a.GIF"
                               << "/w/a.GIF";
    QTest::newRow("none typed, SVG chosen") << view << view[1] << "/w/v"
                                            << "/w/v.svg";
    QTest::newRow("PDF typed under PNG") << view << view[0] << "/w/v.pdf"
                                         << "/w/v.pdf";
    QTest::newRow("another kind typed") << view << view[2] << "/w/v.gif"
                                        << "/w/v.gif.pdf";
    // Without a dot before them the letters svg are just part of the name, so .png is added.
    QTest::newRow("ends in the letters only") << view << view[0] << "/w/picsvg"
                                              << "/w/picsvg.png";
}

// Only names are worked on here: no dialog is opened and no file is written.
void SectionExplorerTest::aNameGetsTheExtensionOfTheChosenKind() {
    QFETCH(QStringList, filters);
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(saddleplot::withExtension(typed, chosen, filters), saved);
}

void SectionExplorerTest::aCancelledSweepLeavesNoFile_data() {
    QTest::addColumn<bool>("atLastFrame");
    QTest::newRow("at once") << false;
    // where the bar reaching its end would reset it, and forget the Cancel
    QTest::newRow("at the last frame") << true;
}

void SectionExplorerTest::aCancelledSweepLeavesNoFile() {
    QFETCH(bool, atLastFrame);
    draw();
    openAt({Family::XSection, 2});
    desktop.fileAnswer = folder.filePath("sweep.gif");
    bool cancelled = false;
    // Cancel as soon as the progress bar runs the event loop, or once it shows every frame.
    QTimer watch;
    // The save runs inside trigger() below, so the test can act only from a timer that fires while
    // the save lets events through. It finds the progress dialog among the top-level windows,
    // having no other access to it.
    connect(&watch, &QTimer::timeout, this, [&cancelled, atLastFrame] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            // Skips other windows and, after the first Cancel, every later call. In the second row
            // it also waits until the bar shows its maximum.
            if (progress == nullptr || cancelled ||
                (atLastFrame && progress->value() < progress->maximum()))
                continue;
            progress->cancel();
            cancelled = true;
        }
    });
    // A timer of 0 fires each time the event loop has nothing else to do, so it does not miss a
    // bar that shows only briefly.
    watch.start(0);
    explorer().saveSweepAction->trigger();
    watch.stop();
    // If no progress dialog ever appeared, the checks below would say nothing about cancelling.
    QVERIFY(cancelled);
    // Even a Cancel at the last frame must leave neither a finished file nor a partial one, and a
    // user who cancelled needs no message.
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(desktop.messages.isEmpty());
}

// «Озвучить» (Ctrl+Shift+O) plays the section shown; where the computer has no audio output, as
// on a build server, a message says so and nothing hangs.
void SectionExplorerTest::theSectionIsHeardOrAMessageSaysWhyNot() {
    draw();
    form->exploreAction->trigger();
    QCOMPARE(explorer().soundAction->shortcut(), QKeySequence("Ctrl+Shift+O"));
    QVERIFY(explorer().soundButton->isEnabled());
    QElapsedTimer clock;
    clock.start();
    explorer().soundButton->click();
    // The click has to come back soon whether or not there is a device, without waiting on the
    // audio system.
    QVERIFY(clock.elapsed() < 5000);
    // The expected result depends on the machine that runs the test: one message without an output
    // device, none with one.
    const bool noOutput = QMediaDevices::defaultAudioOutput().isNull();
    QCOMPARE(desktop.messages,
             noOutput ? QStringList{"Сечение не озвучить: у компьютера нет устройства вывода звука."}
                      : QStringList{});
    // Changing this box wipes the picture, and the button and the action must both go off with it.
    form->CheckBox1->click(); // no picture, nothing to hear
    QVERIFY(!explorer().soundButton->isEnabled());
    QVERIFY(!explorer().soundAction->isEnabled());
}

// On a screen too small for the explorer beside the main window (the test's screen is smaller
// than a projector's 1024 x 768), it opens over the fields instead, its view scaled down to fit,
// and the picture stays in sight.
void SectionExplorerTest::itOpensBesideThePictureScaledToTheScreen() {
    draw();
    form->exploreAction->trigger();
    const QRect area = explorer().screen()->availableGeometry();
    const QRect picture(form->Image2->mapToGlobal(QPoint(0, 0)), form->Image2->size());
    // A condition on the test's screen, not on the explorer: with more room to the right the
    // window would have no need to cover the fields.
    QVERIFY(area.right() - picture.right() < 520); // no room for the whole view right of it
    // The frame counts with its title bar and borders, so no part of the window may cover the
    // picture or, by the next check, leave the screen.
    QVERIFY(!explorer().frameGeometry().intersects(picture));
    QVERIFY(area.contains(explorer().frameGeometry()));
    QVERIFY(explorer().viewScale() < 1);
    // Both sides shrink by the same factor: at a scale of 0.8, for example, the view of 500 by 400
    // would become 400 by 320.
    QCOMPARE(explorer().viewLabel->size(),
             QSize(qRound(500 * explorer().viewScale()), qRound(400 * explorer().viewScale())));
    // The picture must be made at the reduced size; a larger one would be cut off by the label.
    QCOMPARE(explorer().viewLabel->pixmap().size(), explorer().viewLabel->size());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(SectionExplorerTest)
#include "section_explorer_test.moc"
