// The window's plot image: the raster shown one to one, the see-through colour with «inv»,
// and the same pixels in the PNG file the window writes.
#include "message_font_text.h"
#include "picture_file.h"
#include "plot_image.h"

#include <QTest>

#include <memory>

using saddleplot::PlotImage;
using saddleplot::Rgb;
namespace colors = saddleplot::colors;

namespace {

constexpr QRgb kBackground = 0xFFFF00FF; // magenta, no colour of any plot

struct Dot {
    int column;
    int row;
    Rgb colour;
};

// The plot image on a parent of a known background colour, as the window holds it.
struct Shown {
    Shown() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        palette.setColor(QPalette::Button, QColor::fromRgb(kBackground));
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        parent.resize(520, 520);
        image->setGeometry(10, 10, 500, 500);
    }
    // What the screen shows at a pixel of the image.
    QRgb at(int column, int row) {
        return parent.grab().toImage().pixel(10 + column, 10 + row) | 0xFF000000u;
    }
    QWidget parent;
    PlotImage* image = new PlotImage('.', &parent);
};

QRgb opaque(Rgb colour) {
    return 0xFF000000u | colour;
}

} // namespace

class PlotImageTest : public QObject {
    Q_OBJECT

private slots:
    void withoutRasterShowsBackground();
    void rasterShownOneToOne();
    void surfaceIsKeptUntilDropped();
    void transparent_data();
    void transparent();
    void seeThroughColourTakenWhenFirstShown();
    void theSavedPngHasTheShownPixels_data();
    void theSavedPngHasTheShownPixels();
};

void PlotImageTest::withoutRasterShowsBackground() {
    Shown shown;
    for (const QPoint point : {QPoint(0, 0), QPoint(250, 250), QPoint(499, 499)})
        QCOMPARE(shown.at(point.x(), point.y()), kBackground);

    shown.image->surface();
    QCOMPARE(shown.at(0, 0), opaque(colors::kBlack));
    shown.image->dropRaster();
    QCOMPARE(shown.image->raster(), nullptr);
    QCOMPARE(shown.at(0, 0), kBackground);
}

void PlotImageTest::rasterShownOneToOne() {
    Shown shown;
    auto& surface = shown.image->surface();
    const Dot dots[] = {{0, 0, colors::kRed},
                        {499, 0, colors::kGreen},
                        {0, 499, colors::kAqua},
                        {499, 499, colors::kYellow},
                        {250, 175, colors::kWhite}};
    for (const Dot& dot : dots)
        surface.SetPixel(dot.column, dot.row, dot.colour);

    const QImage screen = shown.parent.grab().toImage();
    for (const Dot& dot : dots)
        QCOMPARE(screen.pixel(10 + dot.column, 10 + dot.row), opaque(dot.colour));
    // Neither stretched nor moved: the neighbours stay black.
    QCOMPARE(screen.pixel(10 + 251, 10 + 175), opaque(colors::kBlack));
    QCOMPARE(screen.pixel(10 + 250, 10 + 176), opaque(colors::kBlack));
}

void PlotImageTest::surfaceIsKeptUntilDropped() {
    PlotImage image;
    auto& first = image.surface();
    first.SetPixel(3, 4, colors::kRed);
    QCOMPARE(&image.surface(), &first);
    QCOMPARE(image.surface().pixel(3, 4), colors::kRed);

    image.dropRaster();
    QCOMPARE(image.surface().pixel(3, 4), colors::kBlack);
}

void PlotImageTest::transparent_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<Rgb>("bottomLeft");
    QTest::addColumn<QRgb>("blackShowsAs");
    QTest::addColumn<QRgb>("redShowsAs");

    const QRgb black = opaque(colors::kBlack);
    const QRgb red = opaque(colors::kRed);
    QTest::newRow("inv off shows every pixel") << false << colors::kBlack << black << red;
    QTest::newRow("inv on hides the black background")
        << true << colors::kBlack << kBackground << red;
    QTest::newRow("inv on hides the colour of pixel (0, 499), not black")
        << true << colors::kRed << black << kBackground;
}

void PlotImageTest::transparent() {
    QFETCH(bool, transparent);
    QFETCH(Rgb, bottomLeft);
    QFETCH(QRgb, blackShowsAs);
    QFETCH(QRgb, redShowsAs);

    Shown shown;
    // Set before the raster exists, as the drawing command does.
    shown.image->setTransparent(transparent);
    auto& surface = shown.image->surface();
    QCOMPARE(surface.Transparent, transparent);
    surface.SetPixel(0, 499, bottomLeft);
    surface.SetPixel(100, 100, colors::kRed);
    surface.SetPixel(200, 200, colors::kWhite);

    const QImage screen = shown.parent.grab().toImage();
    QCOMPARE(screen.pixel(10 + 300, 10 + 300) | 0xFF000000u, blackShowsAs);
    QCOMPARE(screen.pixel(10 + 100, 10 + 100) | 0xFF000000u, redShowsAs);
    QCOMPARE(screen.pixel(10 + 200, 10 + 200), opaque(colors::kWhite));
}

void PlotImageTest::seeThroughColourTakenWhenFirstShown() {
    Shown shown;
    shown.image->setTransparent(true);
    auto& surface = shown.image->surface();
    surface.SetPixel(100, 100, colors::kRed);
    QCOMPARE(shown.at(300, 300), kBackground); // black is the colour at (0, 499)

    // Painting on, as a second run with unchanged inputs does, keeps the colour it had.
    shown.image->surface().SetPixel(0, 499, colors::kRed);
    QCOMPARE(shown.at(300, 300), kBackground);
    QCOMPARE(shown.at(100, 100), opaque(colors::kRed));

    // A new raster takes its colour afresh.
    shown.image->dropRaster();
    shown.image->surface().SetPixel(0, 499, colors::kRed);
    QCOMPARE(shown.at(300, 300), opaque(colors::kBlack));
    QCOMPARE(shown.at(0, 499), kBackground);
}

// Files get the picture with a palette where it fits; what matters is that not a pixel changes.
void PlotImageTest::theSavedPngHasTheShownPixels_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("colourCount"); // besides the black background
    QTest::addColumn<bool>("withPalette");

    QTest::newRow("few colours") << false << 6 << true;
    QTest::newRow("see-through background in the palette") << true << 6 << true;
    QTest::newRow("256 colours still fit") << false << 255 << true;
    QTest::newRow("257 colours stay full colour") << false << 256 << false;
    QTest::newRow("257 colours with a see-through background") << true << 256 << false;
}

void PlotImageTest::theSavedPngHasTheShownPixels() {
    QFETCH(bool, transparent);
    QFETCH(int, colourCount);
    QFETCH(bool, withPalette);

    PlotImage image;
    image.setTransparent(transparent);
    auto& surface = image.surface();
    for (int i = 1; i <= colourCount; ++i)
        surface.SetPixel(i % 100, i / 100, static_cast<Rgb>(i)); // each a colour of its own

    // The bytes the window's «Сохранить рисунок…» writes for a PNG.
    const QImage saved = QImage::fromData(saddleplot::pictureFileBytes(
        *image.raster(), image.hiddenColour(), saddleplot::PictureFormat::Png,
        saddleplot::MessageFontText()));
    QCOMPARE(saved.format() == QImage::Format_Indexed8, withPalette);
    QCOMPARE(saved.hasAlphaChannel(), transparent);
    QCOMPARE(saved.convertToFormat(QImage::Format_ARGB32),
             image.shownImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(PlotImageTest)
#include "plot_image_test.moc"
