// Every change of a field or an option wipes the picture, the program's own rewrites
// included, and a second press with nothing changed paints the same picture.
#include "shown_form.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the user (or the program) does to the window after a picture was drawn.
enum class Change {
    DigitTyped,
    BackspacePressed,
    PastedWithShiftInsert,
    CutWithShiftDelete,
    AxesClicked,
    SaddleLinesClicked,
    InvToggledWithSpace,
    // This and the next four are input that leaves every field's text as it was, so the picture
    // has to stay.
    LetterTyped,
    SecondMarkTyped,
    HomePressed,
    AllSelected,
    EnterMovedFocus,
    StraightLinesToggledWithTheirShortcut,
    // Whether a new count wipes depends on the lines being shown: only then does the picture
    // differ by it.
    StraightLinesCountedAnewWhileShown,
    StraightLinesCountedAnewWhileHidden,
    StraightLinesCountDialogCancelled,
};

} // namespace

// Lets QTest carry a Change in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Change)

class PlotClearingTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changes_data();
    void changes();
    void drawingTwiceKeepsThePicture();
    void axesComeAndGoWithTheOption();
    void straightLinesComeInTheCountTheMenuSet();
    void fillInDropsTheOldRasterBeforeDrawing();
    void writeBackBeforeARejectionLeavesNoPicture();

private:
    void draw();
};

// Every test, and every row of changes(), starts from a fresh form with a picture already drawn,
// so a missing raster later means something wiped it.
void PlotClearingTest::init() {
    QVERIFY(showForm());
    draw();
}

void PlotClearingTest::cleanup() {
    closeForm();
}

// Presses the real button and requires a raster, so it fits only inputs the command accepts.
void PlotClearingTest::draw() {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(form->Image2->hasRaster());
}

// The column wiped is the expected outcome: true where a field's text or an option in use changes,
// false where the input is swallowed, only moves the cursor, selection or focus, or touches a
// count not in use.
void PlotClearingTest::changes_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("wiped");

    QTest::newRow("digit typed into a") << Change::DigitTyped << true;
    QTest::newRow("Backspace in the Ox count") << Change::BackspacePressed << true;
    QTest::newRow("pasted into x0 with Shift+Insert") << Change::PastedWithShiftInsert << true;
    QTest::newRow("cut from the Oz count with Shift+Delete") << Change::CutWithShiftDelete << true;
    QTest::newRow("axes clicked") << Change::AxesClicked << true;
    QTest::newRow("z = z0 clicked") << Change::SaddleLinesClicked << true;
    QTest::newRow("inv toggled with Space") << Change::InvToggledWithSpace << true;
    QTest::newRow("swallowed letter keeps it") << Change::LetterTyped << false;
    QTest::newRow("swallowed second mark keeps it") << Change::SecondMarkTyped << false;
    QTest::newRow("Home keeps it") << Change::HomePressed << false;
    QTest::newRow("Ctrl+A keeps it") << Change::AllSelected << false;
    QTest::newRow("Enter moving the focus keeps it") << Change::EnterMovedFocus << false;
    QTest::newRow("straight lines toggled with Ctrl+Shift+K")
        << Change::StraightLinesToggledWithTheirShortcut << true;
    QTest::newRow("another count of straight lines while they are shown")
        << Change::StraightLinesCountedAnewWhileShown << true;
    QTest::newRow("another count of straight lines while they are off keeps it")
        << Change::StraightLinesCountedAnewWhileHidden << false;
    QTest::newRow("the count's dialog given up keeps it")
        << Change::StraightLinesCountDialogCancelled << false;
}

// Performs one change on the drawn picture. Cases that need some preparation which itself wipes
// the picture draw again first, so the final check sees only the change under test.
void PlotClearingTest::changes() {
    QFETCH(Change, change);
    QFETCH(bool, wiped);

    switch (change) {
    case Change::DigitTyped:
        QTest::keyClick(form->Edit1, '5');
        break;
    case Change::BackspacePressed:
        QTest::keyClick(form->Edit8, Qt::Key_Backspace);
        break;
    case Change::PastedWithShiftInsert:
        QApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(form->Edit3, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Change::CutWithShiftDelete:
        // Cutting takes only selected text, so without this the field would not change.
        form->Edit9->selectAll();
        QTest::keyClick(form->Edit9, Qt::Key_Delete, Qt::ShiftModifier);
        break;
    case Change::AxesClicked:
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        break;
    case Change::SaddleLinesClicked:
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        break;
    case Change::InvToggledWithSpace:
        form->CheckBox3->setFocus();
        QTest::keyClick(form->CheckBox3, Qt::Key_Space);
        break;
    case Change::LetterTyped:
        QTest::keyClick(form->Edit2, 'q');
        break;
    case Change::SecondMarkTyped:
        form->Edit4->setFocus();
        QTest::keyClicks(form->Edit4, ".");
        QTest::keyClicks(form->Edit4, ".");
        // The first mark went in and wiped the picture; draw again to watch the second.
        draw();
        // A comma after a point: the field already has its mark, so the other kind is refused as
        // well.
        QTest::keyClicks(form->Edit4, ",");
        break;
    case Change::HomePressed:
        QTest::keyClick(form->Edit5, Qt::Key_Home);
        break;
    case Change::AllSelected:
        QTest::keyClick(form->Edit6, Qt::Key_A, Qt::ControlModifier);
        break;
    case Change::EnterMovedFocus:
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        break;
    case Change::StraightLinesToggledWithTheirShortcut:
        // Sent to a text field on purpose: the shortcut has to work while the user is typing in
        // one.
        QTest::keyClick(form->Edit1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        // Shows that the shortcut reached the action, so the wipe is not due to the key press
        // altering the field.
        QVERIFY(form->rulingsAction->isChecked());
        break;
    case Change::StraightLinesCountedAnewWhileShown:
        // Switching the lines on wipes the picture by itself, hence the draw() before the count is
        // changed.
        form->rulingsAction->setChecked(true);
        draw();
        desktop.numberAnswer = 4;
        form->rulingCountAction->trigger();
        break;
    case Change::StraightLinesCountedAnewWhileHidden:
        // The lines are off as the form opens, so the new count alters nothing in the picture.
        desktop.numberAnswer = 4;
        form->rulingCountAction->trigger();
        break;
    case Change::StraightLinesCountDialogCancelled:
        form->rulingsAction->setChecked(true);
        draw();
        // An empty answer stands for the dialog being cancelled; the lines are shown here, so an
        // accepted new count would have wiped.
        desktop.numberAnswer.reset();
        form->rulingCountAction->trigger();
        break;
    }
    QCOMPARE(form->Image2->hasRaster(), !wiped);
}

void PlotClearingTest::drawingTwiceKeepsThePicture() {
    const QImage first = form->Image2->shownImage();
    // Set up after the first drawing, so it counts only what the second press does. No signal
    // means the raster was neither dropped nor made anew.
    QSignalSpy pictureChanges(form->Image2, &saddleplot::PlotImage::hasRasterChanged);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(pictureChanges.count(), 0);
    QCOMPARE(form->Image2->shownImage(), first);
}

void PlotClearingTest::axesComeAndGoWithTheOption() {
    const QImage withoutAxes = form->Image2->shownImage();
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QVERIFY(!form->Image2->hasRaster());
    draw();
    // Without this the comparison at the end would also pass if the option drew nothing.
    QVERIFY(form->Image2->shownImage() != withoutAxes);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QVERIFY(!form->Image2->hasRaster());
    draw();
    QCOMPARE(form->Image2->shownImage(), withoutAxes);
}

// «Прямолинейные образующие» draws ten lines of each family, or as many as «Число образующих…»
// was last told, asking from the count it has.
void PlotClearingTest::straightLinesComeInTheCountTheMenuSet() {
    // The drawing's options hold 0 while the lines are off, whatever count the menu remembers.
    QCOMPARE(form->Image2->raster()->drawing->options.rulings, 0);
    form->rulingsAction->trigger();
    draw();
    QCOMPARE(form->Image2->raster()->drawing->options.rulings, 10);
    desktop.numberAnswer = 3;
    form->rulingCountAction->trigger();
    // The question carries the current count, 10, and the allowed range; the answer 3 then becomes
    // the count the next question starts from.
    QCOMPARE(desktop.numberQuestions,
             QStringList{QStringLiteral("Прямолинейные образующие: 10 (1 ... 100)")});
    draw();
    QCOMPARE(form->Image2->raster()->drawing->options.rulings, 3);
    form->rulingCountAction->trigger();
    QCOMPARE(desktop.numberQuestions.last(), QStringLiteral("Прямолинейные образующие: 3 (1 ... 100)"));
    form->rulingsAction->trigger();
    draw();
    // Off again gives 0, though the remembered count is still 3.
    QCOMPARE(form->Image2->raster()->drawing->options.rulings, 0);
    // both in the picture's menu
    QVERIFY(form->Image2->actions().contains(form->rulingsAction));
    QVERIFY(form->Image2->actions().contains(form->rulingCountAction));
}

void PlotClearingTest::fillInDropsTheOldRasterBeforeDrawing() {
    // A mark no drawing puts in the corner shows whether the old raster was painted over.
    constexpr saddleplot::Rgb kMark = 0x123456;
    // The surface is kept until dropped, so a mere repaint would leave this pixel in place unless
    // the drawing covered it.
    form->Image2->surface().SetPixel(0, 0, kMark);
    {
        // Emptied behind the window's back, so only the command's fill-in can wipe.
        const QSignalBlocker quiet(form->Edit1);
        form->Edit1->clear();
    }
    draw();
    // The empty field was filled in with 1, and that rewrite is what dropped the marked raster.
    QCOMPARE(form->Edit1->text(), QStringLiteral("1"));
    QVERIFY(form->Image2->raster()->pixel(0, 0) != kMark);
}

// The picture from init() is still there when the button is pressed, since the blocked edit could
// not wipe it. The count 2 is below the least allowed, 3, so the command refuses it and the old
// picture must not remain.
void PlotClearingTest::writeBackBeforeARejectionLeavesNoPicture() {
    {
        // Set behind the window's back, so only the command's write-back can wipe.
        const QSignalBlocker quiet(form->Edit8);
        form->Edit8->setText(QStringLiteral("2"));
    }
    // Clicked directly, as draw() would fail for want of a raster.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Comparing the whole list also checks that the user is told just once.
    QCOMPARE(desktop.messages, QStringList{QStringLiteral("Введите целое число не меньше 3 ")});
    QVERIFY(!form->Image2->hasRaster());
}

QTEST_MAIN(PlotClearingTest)
#include "plot_clearing_test.moc"
