// The readout: every painted pixel's curve, the texts written as on a blackboard, the pointer's
// reach and the highlight.
#include "drawing_passes.h"
#include "grafic.h"
#include "picture_curves.h"
#include "readout.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace saddleplot {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace itself;
// inside the unnamed one below it would not be found and failures would not show the family and
// index.
void PrintTo(const Curve& curve, std::ostream* out) {
    *out << familyName(curve.family) << " " << curve.index;
}

namespace {

using testing::pixelsOfCurve;
using testing::plotParameters;
using testing::TestWindow;

// The empty options leave every switch at its default, which suits tests that look at the texts
// and not at the painting.
Drawing drawingOf(const PlotParameters& p) {
    return {p, ViewFrame::from(p), {}};
}

// The default picture with axes, as the window draws it.
class DrawnDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The first option is the axes; it has to be set before GRAFIC, which draws with the
        // options it finds.
        window.options[0] = true;
        GRAFIC(window, '.');
        // A fatal failure here keeps the test body from running, so surface() never dereferences
        // an empty raster.
        ASSERT_TRUE(window.raster);
    }
    const PlotSurface& surface() const { return *window.raster; }
    TestWindow window;
};

TEST_F(DrawnDefaults, EveryPaintedPixelHasACurveOfItsColourAndBlackOnesHaveNone) {
    // The straight-line families are not expected in this picture: at() would throw for a pixel
    // that claimed one, and the test would fail.
    const std::map<Family, Rgb> colourOf{
        {Family::XSection, colors::kRed},     {Family::Z0Line, colors::kYellow},
        {Family::LevelBelow, colors::kGreen}, {Family::LevelAbove, colors::kGreen},
        {Family::Parabola, colors::kAqua},    {Family::Axis, colors::kWhite}};
    int painted = 0;
    for (int row = 0; row < kPlotSize; ++row) {
        for (int column = 0; column < kPlotSize; ++column) {
            const Rgb colour = surface().pixel(column, row);
            const std::optional<Curve> curve = surface().curveAt(column, row);
            // A pixel without a curve must be black; the reverse does not hold, because of the
            // axis letters handled below.
            if (!curve) {
                ASSERT_EQ(colour, colors::kBlack) << column << ", " << row;
                continue;
            }
            ++painted;
            // an axis's letter box is its own, black marks and all
            if (curve->family != Family::Axis || colour != colors::kBlack) {
                ASSERT_EQ(colour, colourOf.at(curve->family)) << column << ", " << row;
            }
        }
    }
    // Without this a blank raster would pass, as each of its pixels is black and has no curve.
    EXPECT_GT(painted, 10'000);
}

TEST_F(DrawnDefaults, EveryCurveOfEveryFamilyKeepsSomeOfItsPixels) {
    // A later curve takes over the pixels it crosses, so an early one could vanish entirely and
    // never be found by the pointer. The list holds 88 curves: 1 parabola, 41 sections, 20 + 19
    // levels, 4 rays and 3 axes.
    std::vector<Curve> curves{{Family::Parabola, 1}};
    for (std::int32_t I = -20; I <= 20; ++I)
        curves.push_back({Family::XSection, I});
    for (std::int32_t I = 1; I <= 20; ++I)
        curves.push_back({Family::LevelBelow, I});
    for (std::int32_t I = 1; I <= 19; ++I)
        curves.push_back({Family::LevelAbove, I});
    for (std::int32_t I = 1; I <= 4; ++I)
        curves.push_back({Family::Z0Line, I});
    for (std::int32_t I = 1; I <= 3; ++I)
        curves.push_back({Family::Axis, I});
    for (const Curve& curve : curves)
        EXPECT_FALSE(pixelsOfCurve(surface(), curve).empty()) << ::testing::PrintToString(curve);
}

TEST_F(DrawnDefaults, TheWorkedPixelsTellTheirCurves) {
    // The saddle point is at column 250, row 175. The ends of z = x² at x = ±1 lie 160 columns to
    // either side and, z being 1 there, 160 rows higher, which gives (410, 15) and (90, 15). Where
    // curves meet, the one painted last owns the pixel.
    const struct {
        const char* name;
        int column, row;
        Curve curve;
    } cases[] = {
        {"right end of the parabola", 410, 15, {Family::Parabola, 1}},
        {"left end of the parabola", 90, 15, {Family::Parabola, 1}},
        {"saddle point: the axes start there and are drawn last", 250, 175, {Family::Axis, 3}},
        {"corner of the lower plane: the deepest level is painted after the red section",
         490,
         255,
         {Family::LevelBelow, 20}},
        {"on the first line of z = z0, away from the curves", 298, 202, {Family::Z0Line, 1}},
        {"the letter box of the y axis", 195, 235, {Family::Axis, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(surface().curveAt(c.column, c.row), c.curve);
    }
}

TEST(Readout, TheHighlightLightsTheCurvesOwnColourInWhiteOrInMagentaWhereItIsWhite) {
    constexpr Rgb kMagenta = 0xFF00FF;
    const struct {
        const char* name;
        PaletteChoice palette;
        Curve curve;
        Rgb own, highlight;
    } cases[] = {
        {"the aqua parabola",
         PaletteChoice::Standard,
         {Family::Parabola, 1},
         colors::kAqua,
         colors::kWhite},
        {"the white y axis, its letter's glyph left black",
         PaletteChoice::Standard,
         {Family::Axis, 3},
         colors::kWhite,
         kMagenta},
        {"a green level",
         PaletteChoice::Standard,
         {Family::LevelBelow, 20},
         colors::kGreen,
         colors::kWhite},
        {"the rosy grey parabola of the colour-blind palette",
         PaletteChoice::ColourBlind,
         {Family::Parabola, 1},
         0xBC9697,
         colors::kWhite},
        {"its white x axis",
         PaletteChoice::ColourBlind,
         {Family::Axis, 1},
         colors::kWhite,
         kMagenta},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case draws in a window of its own, with the palette chosen before GRAFIC, so no
        // colour or curve is left from the case before.
        TestWindow window;
        window.options[0] = true;
        window.paletteChoice = c.palette;
        GRAFIC(window, '.');
        const PlotSurface& surface = *window.raster;
        // A Pixel holds wider integers than pixel() takes, hence the casts; the coordinates come
        // from the raster itself and fit.
        const auto colourAt = [&](const Pixel& pixel) {
            return surface.pixel(static_cast<int>(pixel.column), static_cast<int>(pixel.row));
        };
        const CurveHighlight highlight = curveHighlight(surface, c.curve);
        EXPECT_EQ(highlight.colour, c.highlight);
        const std::vector<Pixel> all = pixelsOfCurve(surface, c.curve);
        // pixelsOfCurve goes by the owner of a pixel and ignores its colour, so the black marks
        // inside an axis's letter box are among them and are counted here.
        const auto others = std::count_if(all.begin(), all.end(), [&](const Pixel& pixel) {
            return colourAt(pixel) != c.own; // a letter's glyph
        });
        // The highlight must hold the curve's pixels less the glyph's: lighting the glyph as well
        // would turn the letter into a solid block.
        EXPECT_EQ(highlight.pixels.size() + static_cast<std::size_t>(others), all.size());
        // Among these cases the axes alone carry letters. This also makes sure that the axis cases
        // really contain glyph pixels, or the check above would prove little for them.
        EXPECT_EQ(others > 0, c.curve.family == Family::Axis);
        for (const Pixel& pixel : highlight.pixels)
            ASSERT_EQ(colourAt(pixel), c.own);
    }
}

TEST(Readout, OneSectionIsTheFourRaysOfTheSaddleLevelOrACurveOnItsOwn) {
    // The index is ignored for the rays of z = z0 alone. Elsewhere family and index must both
    // agree: level 1 below and level 1 above are different planes.
    const struct {
        const char* name;
        Curve one, two;
        bool same;
    } cases[] = {
        {"two rays of z = z0", {Family::Z0Line, 1}, {Family::Z0Line, 4}, true},
        {"a ray and itself", {Family::Z0Line, 2}, {Family::Z0Line, 2}, true},
        {"a red section and itself", {Family::XSection, -3}, {Family::XSection, -3}, true},
        {"two red sections", {Family::XSection, 3}, {Family::XSection, -3}, false},
        {"the same index below and above", {Family::LevelBelow, 1}, {Family::LevelAbove, 1}, false},
        {"a ray and a level", {Family::Z0Line, 1}, {Family::LevelBelow, 1}, false},
        {"two axes", {Family::Axis, 1}, {Family::Axis, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sameSection(c.one, c.two), c.same);
        // Asked in both orders, so the answer cannot depend on which curve the pointer was on
        // first.
        EXPECT_EQ(sameSection(c.two, c.one), c.same);
    }
}

// The readout names the pair of lines x² − y² = 0, so whichever ray the pointer rests on, all
// four light up, and nothing else.
TEST_F(DrawnDefaults, TheHighlightOfARayOfTheSaddleLevelLightsThePairOfLines) {
    // Gathers the pixels the four rays still own after painting. Those taken over by later curves,
    // such as the axes at the saddle point, are left out, and the highlight must leave them out
    // too.
    std::set<std::pair<std::int64_t, std::int64_t>> pair;
    for (std::int32_t I = 1; I <= 4; ++I) {
        const std::vector<Pixel> ray = pixelsOfCurve(surface(), {Family::Z0Line, I});
        ASSERT_FALSE(ray.empty()) << I;
        for (const Pixel& pixel : ray)
            pair.insert({pixel.column, pixel.row});
    }
    for (std::int32_t I = 1; I <= 4; ++I) {
        SCOPED_TRACE(I);
        const CurveHighlight highlight = curveHighlight(surface(), {Family::Z0Line, I});
        EXPECT_EQ(highlight.colour, colors::kWhite);
        std::set<std::pair<std::int64_t, std::int64_t>> lit;
        for (const Pixel& pixel : highlight.pixels)
            lit.insert({pixel.column, pixel.row});
        // Equality of the sets checks both directions: no ray is missing and no foreign pixel is
        // lit.
        EXPECT_EQ(lit, pair);
    }
}

TEST(Readout, WithoutAxesTheSaddlePointBelongsToTheParabolaPaintedAfterTheLines) {
    TestWindow window;
    GRAFIC(window, '.');
    // With axes the same pixel belongs to the y axis, so the two tests together fix the order of
    // painting: lines, parabola, axes.
    EXPECT_EQ(window.raster->curveAt(250, 175), (Curve{Family::Parabola, 1}));
}

TEST(Readout, TheRedSectionOfXEqualsOneStartsAtTheCornerOfTheLowerPlane) {
    testing::BoxText boxText;
    PlotSurface surface(boxText);
    const PlotParameters p = plotParameters(1, 1, 1, -1);
    // Runs the pass of the red sections alone. In the full picture the deepest level is painted
    // over this corner, and (490, 255) would report LevelBelow 20 instead.
    passes::sectionsAcrossOx<double>(surface, p, ViewFrame::from(p), colors::kRed);
    EXPECT_EQ(surface.curveAt(490, 255), (Curve{Family::XSection, 20}));
}

TEST(Readout, TextsWriteThePlaneAndTheEquationAsOnABlackboard) {
    // Half-width 3 around x = 1 puts section -20 at x = -2, where z = 0.5 + (-3)²/2² = 2.75. The
    // lowest plane is 4 under the saddle point, so z = -3.5 while the right side of its equation
    // is -4.
    PlotParameters shifted = plotParameters(2, 1.5, 3, -4);
    shifted.X0 = 1;
    shifted.Y0 = -2;
    shifted.Z0 = 0.5;
    // A saddle point under zero puts a negative constant at the head of the parabolas, where the
    // sign belongs to the number and is written without spaces.
    PlotParameters below = plotParameters(1, 1, 1, -1);
    below.Z0 = -2;
    PlotParameters flat = plotParameters(1, 1, 1e-200, -1); // H underflows: the levels above are z0
    // A divisor this small is written with an exponent, and needs brackets so that the square
    // applies to the whole number and not to the exponent.
    const PlotParameters tinyA = plotParameters(1e-6, 1, 1e-6, -1);
    const PlotParameters defaults = plotParameters(1, 1, 1, -1);

    // Section 7 of 20 at the defaults lies at x = 0.35, and 0.35² gives the 0.1225 in its text.
    // When the constant is zero it is left out, so the text starts with the square. The value is
    // checked as a number next to the text, so the separator has no bearing on it.
    const struct {
        const char* name;
        PlotParameters p;
        Curve curve;
        char separator;
        const char* text;
        std::optional<char> plane;
        double value;
    } cases[] = {
        {"red section at the defaults",
         defaults,
         {Family::XSection, 7},
         ',',
         "Сечение плоскостью x = 0,35\nПарабола z = 0,1225 − y²",
         'x',
         0.35},
        {"red section through the saddle point",
         defaults,
         {Family::XSection, 0},
         ',',
         "Сечение плоскостью x = 0\nПарабола z = −y²",
         'x',
         0},
        {"red section below zero",
         below,
         {Family::XSection, 0},
         '.',
         "Сечение плоскостью x = 0\nПарабола z = −2 − y²",
         'x',
         0},
        {"red section off centre",
         shifted,
         {Family::XSection, -20},
         '.',
         "Сечение плоскостью x = −2\nПарабола z = 2.75 − (y + 2)²/1.5²",
         'x',
         -2},
        {"level below at the defaults",
         defaults,
         {Family::LevelBelow, 10},
         ',',
         "Сечение плоскостью z = −0,5\nГипербола x² − y² = −0,5",
         'z',
         -0.5},
        {"level above at the defaults",
         defaults,
         {Family::LevelAbove, 5},
         ',',
         "Сечение плоскостью z = 0,25\nГипербола x² − y² = 0,25",
         'z',
         0.25},
        {"deepest level off centre",
         shifted,
         {Family::LevelBelow, 20},
         ',',
         "Сечение плоскостью z = −3,5\nГипербола (x − 1)²/2² − (y + 2)²/1,5² = −4",
         'z',
         -3.5},
        {"a level that is the saddle's own",
         flat,
         {Family::LevelAbove, 3},
         '.',
         "Сечение плоскостью z = 0\nПара прямых x² − y² = 0",
         'z',
         0},
        {"lines of z = z0",
         shifted,
         {Family::Z0Line, 2},
         ',',
         "Сечение плоскостью z = z0 = 0,5\nПара прямых (x − 1)²/2² − (y + 2)²/1,5² = 0",
         'z',
         0.5},
        {"parabola at the defaults",
         defaults,
         {Family::Parabola, 1},
         ',',
         "Сечение плоскостью y = y0 = 0\nПарабола z = x²",
         'y',
         0},
        {"parabola off centre",
         shifted,
         {Family::Parabola, 1},
         ',',
         "Сечение плоскостью y = y0 = −2\nПарабола z = 0,5 + (x − 1)²/2²",
         'y',
         -2},
        {"parabola below zero",
         below,
         {Family::Parabola, 1},
         '.',
         "Сечение плоскостью y = y0 = 0\nПарабола z = −2 + x²",
         'y',
         0},
        {"a divisor in the exponent form",
         tinyA,
         {Family::Parabola, 1},
         '.',
         "Сечение плоскостью y = y0 = 0\nПарабола z = x²/(1E−6)²",
         'y',
         0},
        {"an axis has no plane", defaults, {Family::Axis, 2}, ',', "Ось Oz", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is built anew from the case's parameters; nothing is painted, so the text
        // depends on the curve's family and index and not on pixels.
        const SectionReadout readout = describeCurve(c.curve, drawingOf(c.p), c.separator);
        EXPECT_EQ(readout.text, c.text);
        // An axis lies in no single plane, so the optional must be empty there, and the value is
        // then expected to be 0.
        EXPECT_EQ(readout.plane, c.plane);
        // The planes come out of floating-point steps, so a difference of a few units in the last
        // place is allowed.
        EXPECT_DOUBLE_EQ(readout.value, c.value);
    }
}

TEST(Readout, ThePointerFindsTheNearestPaintedPixelWithinTwoPixels) {
    testing::BoxText boxText;
    PlotSurface surface(boxText);
    // Pixels belong to the curve begun last, so beginCurve has to come before the SetPixel it is
    // meant for.
    surface.beginCurve({Family::XSection, 1});
    surface.SetPixel(10, 10, colors::kRed);
    surface.beginCurve({Family::Parabola, 1});
    surface.SetPixel(13, 10, colors::kAqua);
    // The two pixels are 3 apart, so a pointer between them is within reach of both and the nearer
    // must win. Distance is measured straight: (12, 12) is about 2.83 from one and 2.24 from the
    // other, so neither is reached, while exactly 2, as at (10, 12), still counts.
    const struct {
        const char* name;
        int column, row;
        std::optional<Pixel> nearest;
    } cases[] = {
        {"on the pixel", 10, 10, Pixel{10, 10}},
        {"one away", 11, 10, Pixel{10, 10}},
        {"nearer the other", 12, 10, Pixel{13, 10}},
        {"two away diagonally is too far", 12, 12, std::nullopt},
        {"two away straight", 10, 12, Pixel{10, 10}},
        {"three away", 10, 13, std::nullopt},
        {"at the edge of the raster", 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nearestPaintedPixel(surface, c.column, c.row, 2), c.nearest);
    }
}

} // namespace
} // namespace saddleplot
