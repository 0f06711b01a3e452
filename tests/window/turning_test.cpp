// Turning the picture in the window: a drag across it or across the full screen, Ctrl with an
// arrow while it has the focus, «Вид по умолчанию» back to the oblique view exactly, and
// «Скрыть невидимые линии»; the view kept across a wipe, the explorer's plane turning along.
#include "full_screen_picture.h"
#include "grafic.h"
#include "section_explorer_window.h"
#include "shown_form.h"
#include "test_window.h"
#include "view_turning.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <optional>
#include <vector>

using saddleplot::DrawingView;
using saddleplot::ViewAngles;

class TurningTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aDragTurnsThePictureAsThePointerGoes();
    void aClickOrADoubleClickTurnsNothing();
    void ctrlWithAnArrowTurnsThePictureWithTheFocus_data();
    void ctrlWithAnArrowTurnsThePictureWithTheFocus();
    void theDefaultViewIsThePressesPictureExactly();
    void hiddenLinesAreDrawnAtOnceAndTheViewOutlivesAWipe();
    void theFullScreenTurnsThePictureToo();
    void theExplorersPlaneTurnsWithThePicture();

private:
    // A drag with the left button held, in steps, in a widget's own coordinates.
    static void drag(QWidget* widget, QPoint from, QPoint to);
    DrawingView shownView() const { return form->Image2->raster()->drawing->options.view; }
    std::vector<saddleplot::Rgb> shownPixels() const { return form->Image2->raster()->pixels(); }
    // The picture the core draws for the start-up values, seen so.
    static std::vector<saddleplot::Rgb> drawnIn(const DrawingView& view);
};

void TurningTest::init() {
    QVERIFY(showForm());
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
}

void TurningTest::cleanup() {
    closeForm();
}

void TurningTest::drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        const QPoint at = from + (to - from) * step / 10;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

std::vector<saddleplot::Rgb> TurningTest::drawnIn(const DrawingView& view) {
    struct ViewWindow : saddleplot::testing::TestWindow {
        DrawingView seen;
        DrawingView view() const override { return seen; }
    } window;
    window.seen = view;
    saddleplot::GRAFIC(window, '.');
    return window.raster->pixels();
}

void TurningTest::aDragTurnsThePictureAsThePointerGoes() {
    drag(form->Image2, {200, 200}, {250, 220});
    // 50 pixels right and 20 down from the first turned view, the picture following
    const DrawingView expected = saddleplot::turnedBy({}, 50, 20);
    QVERIFY(expected.turned.has_value());
    QCOMPARE(shownView(), expected);
    QVERIFY(shownPixels() == drawnIn(expected));
    QCOMPARE(form->Image2->cursor().shape(), Qt::ArrowCursor); // the hand goes with the drag
}

void TurningTest::aClickOrADoubleClickTurnsNothing() {
    const std::vector<saddleplot::Rgb> pressed = shownPixels();
    QTest::mouseClick(form->Image2, Qt::LeftButton, Qt::NoModifier, {200, 200});
    QTest::mouseDClick(form->Image2, Qt::LeftButton, Qt::NoModifier, {361, 252}); // a curve
    QCOMPARE(shownView(), DrawingView{});
    QVERIFY(shownPixels() == pressed);
    QVERIFY(form->sectionExplorer->isVisible());
}

void TurningTest::ctrlWithAnArrowTurnsThePictureWithTheFocus_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    // five degrees from the first turned view, (-110, -20), as a drag that way
    QTest::newRow("right turns it to the right") << Qt::Key_Right << -115.0 << -20.0;
    QTest::newRow("left") << Qt::Key_Left << -105.0 << -20.0;
    QTest::newRow("up tilts its near side up") << Qt::Key_Up << -110.0 << -25.0;
    QTest::newRow("down") << Qt::Key_Down << -110.0 << -15.0;
}

void TurningTest::ctrlWithAnArrowTurnsThePictureWithTheFocus() {
    QFETCH(Qt::Key, key);
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    form->Image2->setFocus();
    QTest::keyClick(form->Image2, key, Qt::ControlModifier);
    QCOMPARE(shownView(), (DrawingView{ViewAngles{azimuth, elevation}, false}));
    QTest::keyClick(form->Image2, key, Qt::ControlModifier);
    const DrawingView twice = shownView();
    QVERIFY(twice.turned);
    QCOMPARE(twice.turned->azimuth - (-110.0), 2 * (azimuth - (-110.0)));
    // without Ctrl the arrows are not the turn's
    QTest::keyClick(form->Image2, key);
    QCOMPARE(shownView(), twice);
}

void TurningTest::theDefaultViewIsThePressesPictureExactly() {
    const std::vector<saddleplot::Rgb> pressed = shownPixels();
    QCOMPARE(form->defaultViewAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QVERIFY(form->Image2->actions().contains(form->defaultViewAction));
    drag(form->Image2, {100, 300}, {300, 150});
    QVERIFY(shownPixels() != pressed);
    QTest::keyClick(form->Edit3, Qt::Key_0, Qt::ControlModifier); // anywhere in the window
    QCOMPARE(shownView(), DrawingView{});
    QVERIFY(shownPixels() == pressed);
    QCOMPARE(form->Edit3->text(), QStringLiteral("0"));
}

void TurningTest::hiddenLinesAreDrawnAtOnceAndTheViewOutlivesAWipe() {
    QCOMPARE(form->hiddenLinesAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QVERIFY(form->hiddenLinesAction->isCheckable());
    QVERIFY(!form->hiddenLinesAction->isChecked()); // at start-up every line shows
    form->Image2->setFocus();
    QTest::keyClick(form->Image2, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(form->Image2, Qt::Key_I, Qt::ControlModifier);
    QVERIFY(form->hiddenLinesAction->isChecked());
    const DrawingView seen{ViewAngles{-105, -20}, true};
    QCOMPARE(shownView(), seen);
    QVERIFY(shownPixels() == drawnIn(seen));

    QTest::keyClick(form->Edit2, '2'); // any change wipes the picture...
    QVERIFY(!form->Image2->hasRaster());
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    form->Button1->click(); // ...and the next is drawn as it was seen
    QCOMPARE(shownView(), seen);
    QVERIFY(shownPixels() == drawnIn(seen));

    form->hiddenLinesAction->trigger();
    QCOMPARE(shownView(), (DrawingView{ViewAngles{-105, -20}, false}));
}

void TurningTest::theFullScreenTurnsThePictureToo() {
    QTest::keyClick(form->Edit3, Qt::Key_F11);
    saddleplot::FullScreenPicture* screen = form->fullScreenPicture();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    const QImage before = screen->grab().toImage();
    const QRectF square = screen->pictureRect();
    const double scale = square.width() / saddleplot::kPlotSize; // screen pixels a picture pixel
    const QPoint from = square.center().toPoint();
    drag(screen, from, from + QPoint(int(40 * scale), 0));
    // as far as 40 pixels of the picture would turn it
    QCOMPARE(shownView(), saddleplot::turnedBy({}, 40, 0));
    QVERIFY(screen->grab().toImage() != before);
    QTest::keyClick(screen, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(shownView().turned->elevation, -15.0);
    QVERIFY(form->fullScreenPicture()); // still shown
}

void TurningTest::theExplorersPlaneTurnsWithThePicture() {
    form->exploreAction->trigger();
    QVERIFY(!form->Image2->litPlane().isNull());
    const QImage oblique = form->Image2->litPlane();
    drag(form->Image2, {200, 200}, {260, 200});
    QVERIFY(!form->Image2->litPlane().isNull());
    QVERIFY(form->Image2->litPlane() != oblique);
    form->defaultViewAction->trigger();
    QCOMPARE(form->Image2->litPlane(), oblique);
}

QTEST_MAIN(TurningTest)
#include "turning_test.moc"
