// The vector picture: its curves, branches and letters, every sample inside the pixel the
// raster painted for it, and the SVG document's structure.
#include "drawing_passes.h"
#include "plot_errors.h"
#include "svg_picture.h"
#include "test_parameters.h"
#include "test_window.h"
#include "vector_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>

namespace saddleplot {
namespace {

Drawing defaults(DrawingOptions options = {}) {
    const PlotParameters p = testing::plotParameters();
    return {p, ViewFrame::from(p), options};
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Passes the drawing to a VectorCanvas and checks every sample it gets against the pixel the
// raster got for it just before: the unrounded position lies within that pixel's square.
struct SamplesAgainstPixels {
    SamplesAgainstPixels(const Drawing& drawing, const TextRenderer& text)
        : vector(drawing, text) {}
    VectorCanvas vector;
    SurfacePen Pen;
    std::deque<Pixel> pixels; // painted, not yet sampled
    int samples = 0, onTheirPixel = 0;

    void beginCurve(Curve curve) {
        vector.Pen = Pen;
        vector.beginCurve(curve);
    }
    void SetPixel(std::int64_t column, std::int64_t row, Rgb) { pixels.push_back({column, row}); }
    void sample(Branch branch, double x, double y, double z, Rgb colour) {
        vector.sample(branch, x, y, z, colour);
        const auto& points = vector.picture().curves.back().branches[std::size_t(branch)];
        const VectorPoint point = points.back();
        const Pixel pixel = pixels.front();
        pixels.pop_front();
        ++samples;
        // a position a hair from a pixel's edge may round either way
        const auto near = [](double position, std::int64_t square) {
            return position >= double(square) - 1e-9 && position <= double(square + 1) + 1e-9;
        };
        onTheirPixel += near(point.x, pixel.column) && near(point.y, pixel.row);
    }
    void MoveTo(std::int64_t column, std::int64_t row) { vector.MoveTo(column, row); }
    void LineTo(std::int64_t column, std::int64_t row) {
        pixels.clear(); // the line's pixels have no samples
        vector.Pen = Pen;
        vector.LineTo(column, row);
    }
    void TextOut(std::int64_t column, std::int64_t row, std::string_view text) {
        pixels.clear();
        vector.TextOut(column, row, text);
    }
};

TEST(VectorPicture, EverySampleLiesInThePixelTheRasterPaintsForIt) {
    testing::BoxText boxText;
    const Drawing drawing = defaults({true, true, false});
    SamplesAgainstPixels canvas(drawing, boxText);
    paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
    EXPECT_EQ(canvas.samples, 82'020 + 80'000 + 24'880 + 2'000); // one a pixel
    EXPECT_EQ(canvas.onTheirPixel, canvas.samples);
}

TEST(VectorPicture, OnePathPerCurveWithItsBranches) {
    testing::BoxText boxText;
    const VectorPicture picture = vectorPicture(defaults({true, true, false}), boxText);
    std::map<Family, int> curves;
    for (const VectorCurve& curve : picture.curves) {
        ++curves[curve.curve.family];
        SCOPED_TRACE(curve.title);
        const struct {
            std::size_t branches, points;
            Rgb colour;
        } expected = [&]() -> decltype(expected) {
            switch (curve.curve.family) {
            case Family::XSection:
                return {1, 0, colors::kRed};
            case Family::Z0Line:
                return {1, 2, colors::kYellow};
            case Family::LevelBelow:
                return {2, 2000, colors::kGreen};
            case Family::LevelAbove:
                return {4, 0, colors::kGreen};
            case Family::Parabola:
                return {2, 1000, colors::kAqua};
            case Family::Axis:
                return {1, 2, colors::kWhite};
            }
            return {};
        }();
        ASSERT_EQ(curve.branches.size(), expected.branches);
        if (expected.points != 0) {
            for (const auto& branch : curve.branches)
                EXPECT_EQ(branch.size(), expected.points);
        }
        EXPECT_EQ(curve.colour, expected.colour);
        EXPECT_EQ(curve.letter.has_value(), curve.curve.family == Family::Axis);
    }
    EXPECT_EQ(curves, (std::map<Family, int>{{Family::XSection, 41},
                                             {Family::Z0Line, 4},
                                             {Family::LevelBelow, 20},
                                             {Family::LevelAbove, 19},
                                             {Family::Parabola, 1},
                                             {Family::Axis, 3}}));
    // the red section x = 1 starts at the right corner of the lower plane, (490, 255)
    const VectorCurve& last = picture.curves[40];
    EXPECT_EQ(last.title, "x = 1");
    EXPECT_NEAR(last.branches[0].front().x, 490.5, 0.5);
    EXPECT_NEAR(last.branches[0].front().y, 255.5, 0.5);
    // the y axis's letter where the raster sets it
    const VectorLetter& y = *picture.curves.back().letter;
    EXPECT_EQ(y.text, "y");
    EXPECT_EQ(y.topLeft.x, 193);
    EXPECT_EQ(y.topLeft.y, 232);
}

TEST(VectorPicture, SvgHasAGroupPerFamilyAndAPathPerCurveWithTitles) {
    testing::BoxText boxText;
    const std::string svg = svgDocument(vectorPicture(defaults({true, true, false}), boxText));
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"500px\" height=\"500px\" viewBox=\"0 0 500 500\""),
              std::string::npos);
    EXPECT_EQ(count(svg, "<g id="), 6u);
    EXPECT_EQ(count(svg, "<path "), 41u + 4 + 20 + 19 + 1 + 3);
    EXPECT_EQ(count(svg, "<text "), 3u);
    for (const char* title :
         {"<title>x = 0.35</title>", "<title>x = −1</title>", "<title>z = −0.5</title>",
          "<title>y = y0 = 0</title>", "<title>Ось Oy</title>",
          "<title>Сечения плоскостями x = const</title>"})
        EXPECT_EQ(count(svg, title), 1u) << title;
    EXPECT_EQ(count(svg, "<title>z = z0 = 0</title>"), 4u); // four lines in one plane
    EXPECT_EQ(count(svg, "<rect width=\"500\" height=\"500\" fill=\"#000000\""), 1u);
    EXPECT_EQ(count(svg, "stroke=\"#ffff00\""), 4u);
}

TEST(VectorPicture, InvLeavesNoBackgroundAndBlueLines) {
    testing::BoxText boxText;
    const VectorPicture picture = vectorPicture(defaults({false, true, true}), boxText);
    EXPECT_TRUE(picture.transparent);
    const std::string svg = svgDocument(picture);
    EXPECT_EQ(count(svg, "<rect width=\"500\" height=\"500\" fill="), 0u);
    EXPECT_EQ(count(svg, "stroke=\"#0000ff\""), 4u);
}

TEST(VectorPicture, FarAxesRaiseAsOnScreen) {
    testing::BoxText boxText;
    Drawing drawing = defaults({true, true, false});
    drawing.parameters.Y0 = 1e20;
    EXPECT_THROW(vectorPicture(drawing, boxText), InvalidFloatingPointOperation);
}

} // namespace
} // namespace saddleplot
