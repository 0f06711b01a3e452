// The sweep GIF read back with giflib: its palette holds the picture's colours exactly, its
// frames show the picture's own planes where the spacing meets them, each frame is the picture
// with only the lit pixels changed and the core's view beside it, and the progress it reports
// can stop it with nothing written.
#include "grafic.h"
#include "message_font_text.h"
#include "offscreen_window.h"
#include "picture_curves.h"
#include "section_highlight.h"
#include "section_view_raster.h"
#include "sweep_gif.h"

#include <QtTest>

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace saddleplot;

namespace {

// A GIF decoded whole: its global palette and each frame's palette indices.
struct DecodedGif {
    int width = 0, height = 0;
    std::vector<Rgb> palette;
    std::vector<std::vector<GifByteType>> frames;
    Rgb pixel(std::size_t frame, int column, int row) const {
        return palette[frames[frame][static_cast<std::size_t>(row * width + column)]];
    }
};

struct Reading {
    const QByteArray* bytes;
    qsizetype at = 0;
};

int readBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* reading = static_cast<Reading*>(gif->UserData);
    const int left = static_cast<int>(reading->bytes->size() - reading->at);
    const int taken = std::min(length, left);
    std::memcpy(out, reading->bytes->constData() + reading->at, static_cast<std::size_t>(taken));
    reading->at += taken;
    return taken;
}

std::optional<DecodedGif> decode(const QByteArray& bytes) {
    Reading reading{&bytes};
    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpen(&reading, readBytes, &error), [](GifFileType* file) {
            int closing = 0;
            DGifCloseFile(file, &closing);
        });
    if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->SColorMap == nullptr)
        return std::nullopt;
    DecodedGif decoded{gif->SWidth, gif->SHeight, {}, {}};
    for (int k = 0; k < gif->SColorMap->ColorCount; ++k) {
        const GifColorType& c = gif->SColorMap->Colors[k];
        decoded.palette.push_back(Rgb(c.Red) << 16 | Rgb(c.Green) << 8 | c.Blue);
    }
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& image = gif->SavedImages[k];
        if (image.ImageDesc.Left != 0 || image.ImageDesc.Top != 0 ||
            image.ImageDesc.Width != decoded.width || image.ImageDesc.Height != decoded.height ||
            image.ImageDesc.ColorMap != nullptr)
            return std::nullopt; // whole frames in the one palette only
        decoded.frames.emplace_back(image.RasterBits,
                                    image.RasterBits + std::size_t(decoded.width) * decoded.height);
    }
    return decoded;
}

// A sweep of five frames over the start-up picture (41 planes across Ox, 40 across Oz) shows,
// a quarter of the range apart, the picture's own planes: frame by frame the curve it cuts,
// where the picture draws one. The others are the ends of the range: y = y0 -+ v, and the top
// of the drawn region, z = z0 + h.
constexpr int kFrames = 5;
SweepOptions oneWay(int frames) {
    return {frames, false, std::nullopt};
}
std::optional<Curve> curveOfFrame(SectionPlane plane, int frame) {
    switch (plane) {
    case SectionPlane::X:
        return Curve{Family::XSection, (frame - 2) * 10};
    case SectionPlane::Y:
        return frame == 2 ? std::optional(Curve{Family::Parabola, 1}) : std::nullopt;
    case SectionPlane::Z:
        break;
    }
    const Curve curves[] = {{Family::LevelBelow, 20},
                            {Family::LevelBelow, 10},
                            {Family::Z0Line, 1},
                            {Family::LevelAbove, 10}};
    return frame < 4 ? std::optional(curves[frame]) : std::nullopt;
}

} // namespace

class SweepGifTest : public QObject {
    Q_OBJECT

private slots:
    void framesAreThePictureLitBesideTheView_data();
    void framesAreThePictureLitBesideTheView();
    void progressCountsFramesAndCanCancel();
    void theDefaultSweepShowsThePairOfLinesAndComesBack();
};

void SweepGifTest::framesAreThePictureLitBesideTheView_data() {
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("axes");
    QTest::addColumn<bool>("colourBlind");
    QTest::addColumn<bool>("crowded");
    QTest::newRow("x, the axes and their letters")
        << int(SectionPlane::X) << true << false << false;
    QTest::newRow("z, the colour-blind palette") << int(SectionPlane::Z) << false << true << false;
    QTest::newRow("y, both") << int(SectionPlane::Y) << true << true << false;
    // The picture's colours and the view's letters together are more than a palette holds:
    // the picture's still stay exact.
    QTest::newRow("z, a picture of nearly 256 colours")
        << int(SectionPlane::Z) << true << false << true;
}

void SweepGifTest::framesAreThePictureLitBesideTheView() {
    QFETCH(int, plane);
    QFETCH(bool, axes);
    QFETCH(bool, colourBlind);
    QFETCH(bool, crowded);
    const auto sectionPlane = static_cast<SectionPlane>(plane);
    OffscreenWindow window;
    window.setOption(Option::CheckBox1, axes); // «Оси»
    window.setPalette(colourBlind ? PaletteChoice::ColourBlind : PaletteChoice::Standard);
    GRAFIC(window, '.');
    QVERIFY(window.raster() != nullptr);
    PlotSurface picture = *window.raster();
    const Drawing& drawing = *picture.drawing;
    if (crowded) { // a row of colours of its own, a pixel each, along the bottom
        std::set<Rgb> colours(picture.pixels().begin(), picture.pixels().end());
        for (Rgb colour = 0x203040; colours.size() < 250; ++colour)
            if (colours.insert(colour).second)
                picture.SetPixel(int(colours.size()), kPlotSize - 1, colour);
    }

    const SweepFile sweep = sweepGif(picture, sectionPlane, oneWay(kFrames), '.');
    QCOMPARE(int(sweep.status), int(SweepStatus::Written));
    const std::optional<DecodedGif> gif = decode(sweep.bytes);
    QVERIFY(gif.has_value());
    QCOMPARE(gif->width, kSweepWidth);
    QCOMPARE(gif->height, kSweepHeight);
    QCOMPARE(int(gif->frames.size()), kFrames);

    // Every colour of the picture is in the palette exactly, and so are the view's.
    const std::set<Rgb> palette(gif->palette.begin(), gif->palette.end());
    std::set<Rgb> pictureColours(picture.pixels().begin(), picture.pixels().end());
    if (axes)
        QVERIFY(pictureColours.size() > 8); // the letters' shades, smoothed
    for (Rgb colour : pictureColours)
        QVERIFY2(palette.count(colour), qPrintable(QString::number(colour, 16)));
    for (Rgb colour :
         {view_colours::kPaper, view_colours::kInk, view_colours::kCurve, view_colours::kAsymptote})
        QVERIFY(palette.count(colour));

    const PlaneRange range = planeRange(drawing, sectionPlane);
    const MessageFontText letters;
    for (int k = 0; k < kFrames; ++k) {
        const std::optional<Curve> shown = curveOfFrame(sectionPlane, k);
        if (!shown && k != 0 && k != kFrames - 1)
            continue; // y = y0 -+ v/2: no plane of the picture's own
        const double at = shown ? sectionOf(*shown, drawing)->at : k == 0 ? range.from : range.to;
        // The plane's curve in the picture lit, all of it...
        if (shown) {
            const auto rays = shown->family == Family::Z0Line ? std::vector<int>{1, 2, 3, 4}
                                                              : std::vector<int>{shown->index};
            for (int index : rays) {
                const auto pixels = testing::pixelsOfCurve(picture, {shown->family, index});
                QVERIFY(pixels.size() > 20);
                for (const Pixel& p : pixels) {
                    const int column = int(p.column), row = int(p.row);
                    QCOMPARE(gif->pixel(std::size_t(k), column, row),
                             highlightColourOver(picture.pixel(column, row)));
                }
            }
        }
        // ...and the left half the picture, changed only where the plane is lit.
        const PlaneHighlight lit = planeHighlight(drawing, sectionPlane, at);
        QVERIFY(!lit.section.empty() || !lit.outline.empty());
        std::vector<Rgb> expected = picture.pixels();
        for (const auto* pixels : {&lit.outline, &lit.section})
            for (const Pixel& p : *pixels)
                if (p.column >= 0 && p.column < kPlotSize && p.row >= 0 && p.row < kPlotSize)
                    expected[std::size_t(p.row * kPlotSize + p.column)] =
                        pixels == &lit.section ? lit.colour : lit.outlineColour;
        int changed = 0;
        for (int row = 0; row < kPlotSize; ++row) {
            for (int column = 0; column < kPlotSize; ++column) {
                const Rgb want = expected[std::size_t(row * kPlotSize + column)];
                QCOMPARE(gif->pixel(std::size_t(k), column, row), want);
                changed += want != picture.pixel(column, row) ? 1 : 0;
            }
        }
        QVERIFY(changed > 0);

        // The right half: the core's view, its lines and marks exact.
        const SweepLayout layout =
            sweepLayout(drawing, sectionPlane, sweepPlanes(range, kFrames), '.');
        const ViewRaster view =
            rasterizeSectionView(sweepView(drawing, sectionPlane, at, layout, '.'), letters);
        QCOMPARE(view.height, kSweepHeight);
        int curve = 0;
        for (int row = 0; row < view.height; ++row) {
            for (int column = 0; column < view.width; ++column) {
                const Rgb want = view.pixel(column, row);
                if (want == view_colours::kInk || want == view_colours::kCurve ||
                    want == view_colours::kAsymptote) {
                    QCOMPARE(gif->pixel(std::size_t(k), kPlotSize + column, row), want);
                    curve += want == view_colours::kCurve ? 1 : 0;
                }
            }
        }
        QVERIFY(curve > 100);
        // Under it the caption's letters.
        int inked = 0;
        for (int row = int(layout.viewHeight); row < kSweepHeight; ++row)
            for (int column = kPlotSize; column < kSweepWidth; ++column)
                inked += gif->pixel(std::size_t(k), column, row) != view_colours::kPaper ? 1 : 0;
        QVERIFY(inked > 50);
    }
}

// Told after each frame; false stops the sweep, which leaves no bytes and says it was cancelled.
void SweepGifTest::progressCountsFramesAndCanCancel() {
    OffscreenWindow window;
    GRAFIC(window, '.');
    QVERIFY(window.raster() != nullptr);
    std::vector<int> told;
    const SweepFile whole =
        sweepGif(*window.raster(), SectionPlane::Z, oneWay(4), '.', [&](int done) {
            told.push_back(done);
            return true;
        });
    QCOMPARE(int(whole.status), int(SweepStatus::Written));
    QCOMPARE(told, (std::vector<int>{1, 2, 3, 4}));

    told.clear();
    const SweepFile stopped =
        sweepGif(*window.raster(), SectionPlane::Z, oneWay(4), '.', [&](int done) {
            told.push_back(done);
            return done < 2;
        });
    QCOMPARE(int(stopped.status), int(SweepStatus::Cancelled));
    QVERIFY(stopped.bytes.isEmpty());
    QCOMPARE(told, (std::vector<int>{1, 2}));
}

// For slides: with z0 = 0,5, fifty evenly spaced planes would pass the pair of lines by; the
// sweep shows it, lit whole in one frame, and runs back the way it came, the frames of the
// way back those of the way there.
void SweepGifTest::theDefaultSweepShowsThePairOfLinesAndComesBack() {
    OffscreenWindow window;
    window.setFieldText(Field::Edit1, "2");
    window.setFieldText(Field::Edit3, "1");
    window.setFieldText(Field::Edit5, "0.5");
    window.setFieldText(Field::Edit6, "4");
    window.setFieldText(Field::Edit7, "-2");
    GRAFIC(window, '.');
    QVERIFY(window.raster() != nullptr);
    const PlotSurface& picture = *window.raster();
    const SweepOptions defaults;
    const SweepFile sweep = sweepGif(picture, SectionPlane::Z, defaults, '.');
    QCOMPARE(int(sweep.status), int(SweepStatus::Written));
    const std::optional<DecodedGif> gif = decode(sweep.bytes);
    QVERIFY(gif.has_value());
    QCOMPARE(int(gif->frames.size()), 2 * defaults.frames - 2);

    // The frames whose left half lights every pixel of the four rays of z = z0.
    std::vector<Pixel> rays;
    for (int ray = 1; ray <= 4; ++ray)
        for (const Pixel& p : testing::pixelsOfCurve(picture, {Family::Z0Line, ray}))
            rays.push_back(p);
    QVERIFY(rays.size() > 100);
    std::vector<std::size_t> lit;
    for (std::size_t k = 0; k < gif->frames.size(); ++k) {
        const bool all = std::all_of(rays.begin(), rays.end(), [&](const Pixel& p) {
            const int column = int(p.column), row = int(p.row);
            return gif->pixel(k, column, row) == highlightColourOver(picture.pixel(column, row));
        });
        if (all)
            lit.push_back(k);
    }
    QCOMPARE(lit.size(), std::size_t(2)); // once there, once back
    QCOMPARE(lit[0] + lit[1], gif->frames.size());
    for (std::size_t k = 1; k + 1 < std::size_t(defaults.frames); ++k)
        QVERIFY(gif->frames[k] == gif->frames[gif->frames.size() - k]);
}

QTEST_MAIN(SweepGifTest)
#include "sweep_gif_test.moc"
