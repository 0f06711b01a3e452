// The picture on the whole screen, for a projector: opened from the picture's menu or with F11,
// drawn again from its curves at the screen's scale, with the readout, the hint, the highlight
// and the explorer's lit plane of the 500-pixel picture; Esc or F11 returns.
#include "picture_curves.h"
#include "readout.h"
#include "section_explorer_window.h"
#include "shown_form.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using saddleplot::Curve;
using saddleplot::Family;
using saddleplot::FullScreenPicture;
using saddleplot::SectionPlane;

class FullScreenTest : public QObject, private ShownForm {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f11ShowsThePictureOverTheWholeScreen();
    void escapeOrF11Returns_data();
    void escapeOrF11Returns();
    void aChangeOfTheInputsEndsIt();
    void theTooltipSaysWhatThePlotImageSaysAtThatPixel_data();
    void theTooltipSaysWhatThePlotImageSaysAtThatPixel();
    void thePointedSectionIsHighlightedOnTheCurves();
    void theExplorersPlaneIsLitAsOnThePlotImage();
    void theExplorerOpensOverIt_data();
    void theExplorerOpensOverIt();
    void escapeLeavesTheFullScreenNotTheExplorer();

private:
    FullScreenPicture* openFullScreen();
    // The point of the full screen over the middle of a pixel of the 500-pixel picture.
    static QPoint over(const FullScreenPicture& screen, QPoint pixel);
    // What the full screen shows over the middle of a pixel of the 500-pixel picture.
    static QRgb shownAt(const FullScreenPicture& screen, const QImage& shown,
                        saddleplot::Pixel pixel);
    static void rest(QWidget* widget, QPoint position);
    static void moveTo(QWidget* widget, QPoint position);
};

void FullScreenTest::init() {
    QVERIFY(showForm(','));
    form->Button1->click();
    QVERIFY(form->Image2->hasRaster());
}

void FullScreenTest::cleanup() {
    QToolTip::hideText();
    closeForm();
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

QRgb FullScreenTest::shownAt(const FullScreenPicture& screen, const QImage& shown,
                             saddleplot::Pixel pixel) {
    const QRectF square = screen.pictureRect();
    const double scale = square.width() / saddleplot::kPlotSize;
    // the screen's pixel whose middle lies nearest the picture pixel's
    return shown.pixel(int(std::floor(square.left() + (double(pixel.column) + 0.5) * scale)),
                       int(std::floor(square.top() + (double(pixel.row) + 0.5) * scale)));
}

// What the window system sends when the pointer has rested a moment.
void FullScreenTest::rest(QWidget* widget, QPoint position) {
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QCoreApplication::sendEvent(widget, &event);
}

void FullScreenTest::moveTo(QWidget* widget, QPoint position) {
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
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
    // the form's own F11, as the picture's menu, returns rather than open a second one
    QTest::keyClick(form->Edit3, Qt::Key_F11);
    QTRY_VERIFY(!form->fullScreenPicture());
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

void FullScreenTest::theTooltipSaysWhatThePlotImageSaysAtThatPixel_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("family"); // -1: no curve near, the hint
    QTest::newRow("end of the parabola") << QPoint(410, 15) << int(Family::Parabola);
    QTest::newRow("two pixels beside the parabola") << QPoint(93, 16) << int(Family::Parabola);
    QTest::newRow("the deepest level at the corner of the lower plane")
        << QPoint(490, 255) << int(Family::LevelBelow);
    QTest::newRow("a line of z = z0") << QPoint(298, 202) << int(Family::Z0Line);
    QTest::newRow("the black corner: the hint") << QPoint(5, 5) << -1;
}

void FullScreenTest::theTooltipSaysWhatThePlotImageSaysAtThatPixel() {
    QFETCH(QPoint, pixel);
    QFETCH(int, family);
    rest(form->Image2, pixel);
    QVERIFY(QToolTip::isVisible());
    const QString atFullSize = QToolTip::text();
    const std::optional<Curve> curve = form->Image2->pointedCurve();
    QCOMPARE(curve ? int(curve->family) : -1, family);
    if (!curve)
        QCOMPARE(atFullSize, QString::fromUtf8(saddleplot::kPictureHint));

    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    QVERIFY(!form->Image2->pointedCurve()); // the pointer has left the plot image
    QCOMPARE(screen->picturePixelAt(over(*screen, pixel)), pixel);
    rest(screen, over(*screen, pixel));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), atFullSize);
    QCOMPARE(screen->pointedCurve(), curve);

    // Off the curve the readout goes, and the hint as soon as the pointer moves.
    moveTo(screen, over(*screen, QPoint(6, 5)));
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

void FullScreenTest::theExplorersPlaneIsLitAsOnThePlotImage() {
    using saddleplot::Pixel;
    saddleplot::SectionExplorerWindow& explorer = *form->sectionExplorer;
    QVERIFY(explorer.openAt({Family::XSection, 4}));
    const saddleplot::PlaneHighlight before = explorer.state().value().highlight;
    QVERIFY(!before.section.empty() && !before.outline.empty());
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    // What the screen shows, as last painted: a change shows only once the full screen has
    // been told of it.
    const auto onScreen = [screen] {
        return screen->screen()->grabWindow(screen->winId()).toImage();
    };
    const auto opaque = [](saddleplot::Rgb colour) { return QRgb(0xFF000000u | colour); };
    const auto isIn = [](const std::vector<Pixel>& pixels, Pixel pixel) {
        return std::find(pixels.begin(), pixels.end(), pixel) != pixels.end();
    };
    // Every pixel the plot image lights, a square of the screen's scale here: the outline, and
    // the section over it.
    const auto showsLit = [&](const QImage& shown, const saddleplot::PlaneHighlight& lit) {
        for (const Pixel& pixel : lit.section) {
            if (shownAt(*screen, shown, pixel) != opaque(lit.colour))
                return false;
        }
        for (const Pixel& pixel : lit.outline) {
            if (!isIn(lit.section, pixel) &&
                shownAt(*screen, shown, pixel) != opaque(lit.outlineColour))
                return false;
        }
        return true;
    };
    QVERIFY(showsLit(onScreen(), before));

    // A step of the plane moves it on the full screen too...
    QTest::keyClick(explorer.planeSlider, Qt::Key_End);
    const saddleplot::PlaneHighlight after = explorer.state().value().highlight;
    std::vector<Pixel> left; // pixels of the section lit no more
    for (const Pixel& pixel : before.section) {
        if (!isIn(after.section, pixel) && !isIn(after.outline, pixel))
            left.push_back(pixel);
    }
    QVERIFY(left.size() > 100);
    const auto showsUnlit = [&](const QImage& shown, const std::vector<Pixel>& pixels,
                                saddleplot::Rgb colour) {
        return std::none_of(pixels.begin(), pixels.end(), [&](Pixel pixel) {
            return shownAt(*screen, shown, pixel) == opaque(colour);
        });
    };
    QTRY_VERIFY(showsUnlit(onScreen(), left, before.colour));
    QVERIFY(showsLit(onScreen(), after));

    // ...and closing the explorer takes it away.
    explorer.close();
    QTRY_VERIFY(showsUnlit(onScreen(), after.outline, after.outlineColour));
}

void FullScreenTest::theExplorerOpensOverIt_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("plane");
    QTest::newRow("a double-click on a section x = const") << "double-click" << int(SectionPlane::X);
    QTest::newRow("Enter on the current curve, the lowest level")
        << "Enter" << int(SectionPlane::Z);
    QTest::newRow("Ctrl+E, at z = z0 the first time") << "Ctrl+E" << int(SectionPlane::Z);
}

// The lesson goes on over the full screen: the explorer opens on top of it, beside the
// picture as far as the screen allows, and the picture stays full screen.
void FullScreenTest::theExplorerOpensOverIt() {
    QFETCH(QString, how);
    QFETCH(int, plane);
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    saddleplot::SectionExplorerWindow& explorer = *form->sectionExplorer;
    if (how == "double-click") {
        const auto pixels =
            saddleplot::testing::pixelsOfCurve(*form->Image2->raster(), {Family::XSection, 4});
        const saddleplot::Pixel pixel = pixels[pixels.size() / 2];
        QTest::mouseDClick(screen, Qt::LeftButton, {},
                           over(*screen, QPoint(int(pixel.column), int(pixel.row))));
    } else if (how == "Enter") {
        QTest::keyClick(screen, Qt::Key_Right); // onto the first curve, x = x0 - p
        QTest::keyClick(screen, Qt::Key_Down);  // the levels, from the first: z = q
        QTest::keyClick(screen, Qt::Key_Return);
    } else {
        QTest::keyClick(screen, Qt::Key_E, Qt::ControlModifier);
    }
    QVERIFY(explorer.isVisible());
    QCOMPARE(int(explorer.state()->plane), plane);
    if (how == "double-click")
        QCOMPARE(explorer.state()->valueText, std::string("0,2"));
    else if (how == "Enter")
        QCOMPARE(explorer.state()->valueText, std::string("-1"));
    QCOMPARE(form->fullScreenPicture(), screen);
    // on top: transient for the full screen, which the window manager keeps it above
    QVERIFY(explorer.windowHandle());
    QCOMPARE(explorer.windowHandle()->transientParent(), screen->windowHandle());
    QVERIFY(screen->geometry().contains(explorer.frameGeometry()));
}

void FullScreenTest::escapeLeavesTheFullScreenNotTheExplorer() {
    FullScreenPicture* screen = openFullScreen();
    QVERIFY(screen);
    saddleplot::SectionExplorerWindow& explorer = *form->sectionExplorer;
    QTest::keyClick(screen, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(explorer.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &explorer);
    QTest::keyClick(explorer.planeSlider, Qt::Key_Escape);
    QTRY_VERIFY(!form->fullScreenPicture());
    QVERIFY(explorer.isVisible()); // beside the window again
    QTRY_COMPARE(QApplication::activeWindow(), &explorer);
    QCOMPARE(explorer.windowHandle()->transientParent(), form->windowHandle());
    QVERIFY(!explorer.frameGeometry().intersects(
        QRect(form->Image2->mapToGlobal(QPoint(0, 0)), form->Image2->size())));
    QTest::keyClick(explorer.planeSlider, Qt::Key_Escape); // and now Esc closes the explorer
    QVERIFY(!explorer.isVisible());
}

QTEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
