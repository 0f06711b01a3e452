// The picture on the whole screen, for a projector: opened from the picture's menu or with F11,
// drawn again from its curves at the screen's scale, with the readout and the highlight of the
// 500-pixel picture; Esc or F11 returns.
#include "main_form.h"
#include "picture_curves.h"
#include "readout.h"
#include "recording_desktop.h"

#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <memory>

using saddleplot::Curve;
using saddleplot::Family;
using saddleplot::FullScreenPicture;
using saddleplot::TForm1;

class FullScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f11ShowsThePictureOverTheWholeScreen();
    void escapeOrF11Returns_data();
    void escapeOrF11Returns();
    void aChangeOfTheInputsEndsIt();
    void theReadoutNamesTheCurveUnderAPointAsAt500Pixels_data();
    void theReadoutNamesTheCurveUnderAPointAsAt500Pixels();
    void thePointedSectionIsHighlightedOnTheCurves();

private:
    FullScreenPicture* openFullScreen();
    // The point of the full screen over the middle of a pixel of the 500-pixel picture.
    static QPoint over(const FullScreenPicture& screen, QPoint pixel);
    static void rest(QWidget* widget, QPoint position);

    RecordingDesktop desktop;
    std::unique_ptr<TForm1> form;
};

void FullScreenTest::init() {
    form = std::make_unique<TForm1>(',', desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
}

void FullScreenTest::cleanup() {
    QToolTip::hideText();
    form.reset();
}

FullScreenPicture* FullScreenTest::openFullScreen() {
    QTest::keyClick(form->Edit3, Qt::Key_F11);
    FullScreenPicture* screen = form->fullScreenPicture();
    if (screen && !QTest::qWaitForWindowExposed(screen))
        return nullptr;
    return screen;
}

QPoint FullScreenTest::over(const FullScreenPicture& screen, QPoint pixel) {
    const QRectF square = screen.pictureRect();
    const double scale = square.width() / saddleplot::kPlotSize;
    return (square.topLeft() + (QPointF(pixel) + QPointF(0.5, 0.5)) * scale).toPoint();
}

// What the window system sends when the pointer has rested a moment.
void FullScreenTest::rest(QWidget* widget, QPoint position) {
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QCoreApplication::sendEvent(widget, &event);
}

void FullScreenTest::f11ShowsThePictureOverTheWholeScreen() {
    QVERIFY(form->Image2->actions().contains(form->fullScreenAction));
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    QVERIFY(screen->isFullScreen());
    QCOMPARE(screen->geometry(), form->screen()->geometry());
    // as large as the screen allows, not the 500-pixel raster
    const QRectF square = screen->pictureRect();
    QCOMPARE(square.width(), double(std::min(screen->width(), screen->height())));
    QVERIFY(screen->rect().toRectF().contains(square));
    // the form's own F11 does not open a second one
    QTest::keyClick(form->Edit3, Qt::Key_F11);
    QCOMPARE(form->fullScreenPicture(), screen);
}

void FullScreenTest::escapeOrF11Returns_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("F11") << int(Qt::Key_F11);
}

void FullScreenTest::escapeOrF11Returns() {
    QFETCH(int, key);
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key(key));
    QTRY_VERIFY(!form->fullScreenPicture());
    QVERIFY(form->Image2->hasRaster());
    QVERIFY(openFullScreen()); // and opens again
}

void FullScreenTest::aChangeOfTheInputsEndsIt() {
    QVERIFY(openFullScreen());
    form->CheckBox1->click(); // the picture is wiped: it would belong to other inputs
    QTRY_VERIFY(!form->fullScreenPicture());
    QTest::keyClick(form->Edit3, Qt::Key_F11); // and nothing to show until drawn again
    QVERIFY(!form->fullScreenPicture());
}

void FullScreenTest::theReadoutNamesTheCurveUnderAPointAsAt500Pixels_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("family");
    QTest::newRow("end of the parabola") << QPoint(410, 15) << int(Family::Parabola);
    QTest::newRow("two pixels beside the parabola") << QPoint(93, 16) << int(Family::Parabola);
    QTest::newRow("the deepest level at the corner of the lower plane")
        << QPoint(490, 255) << int(Family::LevelBelow);
    QTest::newRow("a line of z = z0") << QPoint(298, 202) << int(Family::Z0Line);
}

void FullScreenTest::theReadoutNamesTheCurveUnderAPointAsAt500Pixels() {
    QFETCH(QPoint, pixel);
    QFETCH(int, family);
    rest(form->Image2, pixel);
    QVERIFY(QToolTip::isVisible());
    const QString atFullSize = QToolTip::text();
    const std::optional<Curve> curve = form->Image2->pointedCurve();
    QVERIFY(curve);
    QCOMPARE(int(curve->family), family);
    QToolTip::hideText();

    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    QCOMPARE(screen->picturePixelAt(over(*screen, pixel)), pixel);
    rest(screen, over(*screen, pixel));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), atFullSize);
    QCOMPARE(screen->pointedCurve(), curve);

    rest(screen, over(*screen, QPoint(5, 5))); // nothing near
    QTRY_VERIFY(!QToolTip::isVisible());
    QVERIFY(!screen->pointedCurve());
}

void FullScreenTest::thePointedSectionIsHighlightedOnTheCurves() {
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    // Near-white ink about a pixel of the picture: none in the standard colours, until lit.
    const auto lit = [&](QPoint pixel) {
        const QImage shown = screen->grab().toImage();
        const QPoint centre = over(*screen, pixel);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb ink = shown.pixel(centre + QPoint(dx, dy));
                if (qRed(ink) > 200 && qGreen(ink) > 200 && qBlue(ink) > 200)
                    return true;
            }
        }
        return false;
    };
    const saddleplot::PlotSurface& raster = *form->Image2->raster();
    // a pixel of each of the four rays of z = z0, away from where they meet
    QList<QPoint> rays;
    for (int I = 1; I <= 4; ++I) {
        const auto pixels = saddleplot::testing::pixelsOfCurve(raster, {Family::Z0Line, I});
        QVERIFY(pixels.size() > 40);
        const saddleplot::Pixel middle = pixels[pixels.size() / 2];
        rays << QPoint(int(middle.column), int(middle.row));
    }
    for (const QPoint& ray : rays)
        QVERIFY(!lit(ray));
    rest(screen, over(*screen, QPoint(298, 202))); // on the first ray
    QCOMPARE(int(screen->pointedCurve()->family), int(Family::Z0Line));
    for (const QPoint& ray : rays)
        QVERIFY2(lit(ray), qPrintable(QStringLiteral("%1, %2").arg(ray.x()).arg(ray.y())));
    // the full screen is drawn again, not the raster: the highlight never reaches the picture
    QCOMPARE(form->Image2->raster()->pixel(rays[2].x(), rays[2].y()), saddleplot::colors::kYellow);
}

QTEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
