// The explorer's plane lit over the picture: at the picture's own planes exactly the pixels
// their passes paint, between them pixels on the exact section, nothing for a plane beyond the
// drawn region, and the outline on the projected cut of the drawn region's box.
#include "section_highlight.h"

#include "drawing_passes.h"
#include "picture_curves.h"
#include "readout.h"
#include "section_stops.h"
#include "section_view.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

Drawing drawingOf(const PlotParameters& p, DrawingOptions options = {}) {
    return {p, ViewFrame::from(p), options};
}

// The saddle off the origin, a != b: the parameters relative to it, as the command gives them.
PlotParameters offCentre() {
    PlotParameters p = testing::plotParameters(2, 1.5, 1.75, -1, 7, 5);
    p.X0 = -1.25;
    p.Y0 = 0.7;
    p.Z0 = 2;
    return p;
}

bool before(const Pixel& a, const Pixel& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}

std::vector<Pixel> sorted(std::vector<Pixel> pixels) {
    std::sort(pixels.begin(), pixels.end(), before);
    return pixels;
}

std::string text(const Pixel& pixel) {
    return "(" + std::to_string(pixel.column) + ", " + std::to_string(pixel.row) + ")";
}

// Equal sets of pixels, or where the first difference lies. The highlight's must come each once.
::testing::AssertionResult sameSet(const std::vector<Pixel>& highlight,
                                   const std::vector<Pixel>& painted) {
    const std::vector<Pixel> lit = sorted(highlight);
    for (std::size_t k = 1; k < lit.size(); ++k) {
        if (lit[k] == lit[k - 1])
            return ::testing::AssertionFailure() << text(lit[k]) << " lit twice";
    }
    if (lit == painted)
        return ::testing::AssertionSuccess();
    std::vector<Pixel> onlyLit, onlyPainted;
    std::set_difference(lit.begin(), lit.end(), painted.begin(), painted.end(),
                        std::back_inserter(onlyLit), before);
    std::set_difference(painted.begin(), painted.end(), lit.begin(), lit.end(),
                        std::back_inserter(onlyPainted), before);
    auto failure = ::testing::AssertionFailure();
    failure << lit.size() << " pixels lit, " << painted.size() << " painted; ";
    if (!onlyLit.empty())
        failure << onlyLit.size() << " lit only, first " << text(onlyLit[0]) << "; ";
    if (!onlyPainted.empty())
        failure << onlyPainted.size() << " painted only, first " << text(onlyPainted[0]);
    return failure;
}

// Traces the passes curve by curve: each curve's distinct pixels within the picture, handed
// over when the next curve begins or the trace ends. Lines are painted on a raster of their
// own, so that they come out exactly as they do in the picture.
class CurveTrace {
public:
    explicit CurveTrace(std::function<void(Curve, std::vector<Pixel>)> done)
        : done_(std::move(done)) {}

    SurfacePen Pen;

    void beginCurve(Curve curve) {
        finish();
        current_ = curve;
    }
    void SetPixel(std::int64_t column, std::int64_t row, Rgb) {
        if (column >= 0 && column < kPlotSize && row >= 0 && row < kPlotSize)
            pixels_.push_back({column, row});
    }
    void MoveTo(std::int64_t column, std::int64_t row) { pen_ = {column, row}; }
    void LineTo(std::int64_t column, std::int64_t row) {
        PlotSurface raster(boxText_);
        raster.Pen.Color = colors::kWhite;
        raster.MoveTo(pen_.column, pen_.row);
        raster.LineTo(column, row);
        for (int r = 0; r < kPlotSize; ++r) {
            for (int c = 0; c < kPlotSize; ++c) {
                if (raster.pixel(c, r) != colors::kBlack)
                    pixels_.push_back({c, r});
            }
        }
        pen_ = {column, row};
    }
    void TextOut(std::int64_t, std::int64_t, std::string_view) {}

    void finish() {
        if (current_) {
            std::vector<Pixel> pixels = sorted(std::move(pixels_));
            pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
            done_(*current_, std::move(pixels));
        }
        current_.reset();
        pixels_.clear();
    }

private:
    std::function<void(Curve, std::vector<Pixel>)> done_;
    std::optional<Curve> current_;
    std::vector<Pixel> pixels_;
    Pixel pen_{0, 0};
    testing::BoxText boxText_;
};

struct Input {
    const char* name;
    PlotParameters parameters;
    bool wide = false; // drawn on the wide numbers
    DrawingView view = {};
};

Drawing drawingOf(const Input& input) {
    DrawingOptions options;
    options.view = input.view;
    return drawingOf(input.parameters, options);
}

const Input kInputs[] = {
    {"defaults", testing::plotParameters()},
    {"a != b", testing::plotParameters(2, 1.5, 3, -4)},
    {"the saddle off the origin", offCentre()},
    {"a negative p", testing::plotParameters(1, 1, -1, -1), true},
    {"the largest counts", testing::plotParameters(1, 1, 1, -1, kMaxNX, kMaxNZ)},
    {"a tiny a", testing::plotParameters(1e-150), true},
    {"a huge a and p", testing::plotParameters(1e200, 1, 1e200), true},
    // seen another way, as the same passes draw it
    {"turned, with hidden lines", testing::plotParameters(), false, {ViewAngles{-60, 30}, true}},
    {"turned, the saddle off the origin", offCentre(), false, {ViewAngles{120, 25}, false}},
    {"hidden lines in the oblique view", testing::plotParameters(2, 1.5, 3, -4), false,
     {std::nullopt, true}},
};

TEST(PlaneHighlight, AtEachOfThePicturesPlanesLightsExactlyThePixelsItsPassPaints) {
    for (const Input& input : kInputs) {
        SCOPED_TRACE(input.name);
        const Drawing drawing = drawingOf(input);
        ASSERT_EQ(fitsPlainDouble(drawing.parameters, drawing.frame), !input.wide);
        int planes = 0;
        std::vector<Pixel> saddleLines; // the four rays are one section, lit at once
        CurveTrace trace([&](Curve curve, std::vector<Pixel> painted) {
            if (curve.family == Family::Z0Line) {
                saddleLines.insert(saddleLines.end(), painted.begin(), painted.end());
                return;
            }
            const std::optional<PlaneSection> section = sectionOf(curve, drawing);
            ASSERT_TRUE(section);
            ++planes;
            EXPECT_TRUE(
                sameSet(planeHighlight(drawing, section->plane, section->at).section, painted))
                << familyName(curve.family) << " " << curve.index << " at " << section->at;
        });
        paintSurface(trace, drawing.parameters, drawing.frame, drawing.options);
        trace.finish();
        const std::int32_t NX = drawing.parameters.NX, NZ = drawing.parameters.NZ;
        EXPECT_EQ(planes, (2 * NX + 1) + NZ + (NZ - 1) + 1); // every curve but the four rays

        saddleLines = sorted(std::move(saddleLines));
        saddleLines.erase(std::unique(saddleLines.begin(), saddleLines.end()), saddleLines.end());
        if (!input.wide) { // with a tiny a the lines shrink to nothing
            EXPECT_FALSE(saddleLines.empty());
        }
        EXPECT_TRUE(sameSet(planeHighlight(drawing, SectionPlane::Z, 0).section, saddleLines))
            << "z = z0";
    }
}

// What the explorer lights at the slider's stop on one of the picture's planes covers what the
// readout lights of that plane's curve in the raster the window keeps.
TEST(PlaneHighlight, AtTheSlidersStopsOnDrawnPlanesCoversTheReadoutsHighlightOfTheCurve) {
    for (const Input& input : {kInputs[0], kInputs[2], kInputs[7], kInputs[8]}) {
        SCOPED_TRACE(input.name);
        const Drawing drawing = drawingOf(input);
        testing::BoxText boxText;
        PlotSurface picture(boxText);
        paintSurface(picture, drawing.parameters, drawing.frame, drawing.options);
        for (const auto& [curve, section] : testing::sectionsOfCurves(drawing)) {
            const int stop = nearestStop(drawing, section.plane, section.at);
            const std::vector<Pixel> lit = sorted(
                planeHighlight(drawing, section.plane, planeAtStop(drawing, section.plane, stop))
                    .section);
            const std::vector<Pixel> readout = curveHighlight(picture, curve).pixels;
            ASSERT_FALSE(readout.empty()) << familyName(curve.family) << " " << curve.index;
            for (const Pixel& pixel : readout) {
                ASSERT_TRUE(std::binary_search(lit.begin(), lit.end(), pixel, before))
                    << familyName(curve.family) << " " << curve.index << ": " << text(pixel);
            }
        }
    }
}

double distance(VectorPoint a, VectorPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a point lies from the segment between two others.
double distanceToSegment(VectorPoint point, VectorPoint from, VectorPoint to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0
            ? 0
            : std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / length2, 0.0, 1.0);
    return distance(point, {from.x + t * dx, from.y + t * dy});
}

// The section of z = x^2/a^2 - y^2/b^2 (relative to the saddle point) by the plane at `at`,
// as much of it as lies in the drawn region |x| <= |p|, |y| <= v, q <= z <= h, sampled densely
// along each branch and projected as the picture projects: x to the right, z up, y toward the
// lower left at k = sqrt(2)/4 of its length; the point on a pixel's centre where the raster
// rounds to that pixel. Written out here from the surface's equation, so that it shares nothing
// with the code it checks but the frame's constants.
std::vector<std::vector<VectorPoint>> exactSection(const Drawing& drawing, SectionPlane plane,
                                                   double at) {
    const double a = drawing.parameters.A, b = drawing.parameters.B;
    const double p = std::fabs(drawing.parameters.P), q = drawing.parameters.Q;
    const double v = drawing.frame.V, h = drawing.frame.H;
    const double k = std::sqrt(2.0) / 4, m = drawing.frame.M, r = drawing.frame.R;
    const auto inRegion = [&](double x, double y, double z) {
        return std::fabs(x) <= p && std::fabs(y) <= v && z >= q && z <= h;
    };
    const auto place = [&](double x, double y, double z) {
        return VectorPoint{250 + m * (x - k * y) + 0.5, 10 + m * (r - z + k * y) + 0.5};
    };
    // Each branch over a parameter s from -extent to extent.
    using Point = std::array<double, 3>;
    std::vector<std::function<Point(double)>> branches;
    double extent = 0;
    switch (plane) {
    case SectionPlane::X: // a parabola over y
        extent = v;
        branches.push_back([&](double y) {
            return Point{at, y, at * at / (a * a) - y * y / (b * b)};
        });
        break;
    case SectionPlane::Y: // a parabola over x
        extent = p;
        branches.push_back([&](double x) {
            return Point{x, at, x * x / (a * a) - at * at / (b * b)};
        });
        break;
    case SectionPlane::Z: // a hyperbola or the pair of lines, a branch on each side
        extent = at < 0 ? p : v;
        for (double side : {-1.0, 1.0}) {
            if (at < 0) // y = +-b sqrt(x^2/a^2 - at) over x
                branches.push_back([&, side](double x) {
                    return Point{x, side * b * std::sqrt(x * x / (a * a) - at), at};
                });
            else // x = +-a sqrt(y^2/b^2 + at) over y
                branches.push_back([&, side](double y) {
                    return Point{side * a * std::sqrt(y * y / (b * b) + at), y, at};
                });
        }
        break;
    }
    constexpr int kSamples = 4000;
    std::vector<std::vector<VectorPoint>> lines;
    for (const auto& branch : branches) {
        std::vector<VectorPoint> line;
        for (int i = 0; i <= kSamples; ++i) {
            const auto [x, y, z] = branch(-extent + 2 * extent * i / kSamples);
            if (inRegion(x, y, z)) {
                line.push_back(place(x, y, z));
            } else if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            }
        }
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

double distanceToCurve(VectorPoint point, const std::vector<std::vector<VectorPoint>>& curve) {
    double nearest = INFINITY;
    for (const std::vector<VectorPoint>& line : curve) {
        nearest = std::min(nearest, distance(point, line[0]));
        for (std::size_t k = 1; k < line.size(); ++k)
            nearest = std::min(nearest, distanceToSegment(point, line[k - 1], line[k]));
    }
    return nearest;
}

VectorPoint centreOf(const Pixel& pixel) {
    return {static_cast<double>(pixel.column) + kPixelCentre,
            static_cast<double>(pixel.row) + kPixelCentre};
}

TEST(PlaneHighlight, BetweenThePicturesPlanesLightsTheExactSectionAndAllOfIt) {
    for (const Input& input : {kInputs[0], kInputs[1], kInputs[2]}) {
        SCOPED_TRACE(input.name);
        const Drawing drawing = drawingOf(input.parameters);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            const PlaneRange range = planeRange(drawing, plane);
            // a fraction of a step past planes low and high in the range, on both sides of
            // the saddle
            for (double steps : {0.37, 3.5, 7.91, 2 * drawing.parameters.NZ - 0.63}) {
                const double at = range.from + steps * range.step;
                if (at > range.to)
                    continue;
                SCOPED_TRACE(::testing::Message()
                             << planeAxes(plane)[0] << planeAxes(plane)[1] << " plane at " << at);
                const std::vector<Pixel> lit = planeHighlight(drawing, plane, at).section;
                const auto exact = exactSection(drawing, plane, at);
                ASSERT_FALSE(lit.empty());
                ASSERT_FALSE(exact.empty());
                // every sample rounds to the pixel it lies in: within half a diagonal of it
                double farthestLit = 0, farthestExact = 0;
                for (const Pixel& pixel : lit)
                    farthestLit = std::max(farthestLit, distanceToCurve(centreOf(pixel), exact));
                EXPECT_LE(farthestLit, 0.75);
                // and the samples leave no part of the curve dark: the widest gap between
                // them, next to a hyperbola's vertex, is about two pixels
                for (const std::vector<VectorPoint>& line : exact) {
                    for (const VectorPoint& point : line) {
                        double nearest = INFINITY;
                        for (const Pixel& pixel : lit)
                            nearest = std::min(nearest, distance(centreOf(pixel), point));
                        farthestExact = std::max(farthestExact, nearest);
                    }
                }
                EXPECT_LE(farthestExact, 3);
            }
        }
    }
}

TEST(PlaneHighlight, TakesTheReadoutsColourForTheCurveItLights) {
    const PlotParameters p = testing::plotParameters(1, 1, 1, -1, 3, 2);
    for (PaletteChoice palette : {PaletteChoice::Standard, PaletteChoice::ColourBlind}) {
        for (bool inverted : {false, true}) {
            for (bool saddleLines : {false, true}) {
                const Drawing drawing = drawingOf(p, {false, saddleLines, inverted, palette});
                testing::BoxText boxText;
                PlotSurface picture(boxText);
                paintSurface(picture, p, drawing.frame, drawing.options);
                const Curve curves[] = {{Family::XSection, -1},
                                        {Family::Z0Line, 1},
                                        {Family::LevelBelow, 1},
                                        {Family::LevelAbove, 1},
                                        {Family::Parabola, 1}};
                for (const Curve& curve : curves) {
                    SCOPED_TRACE(::testing::Message()
                                 << familyName(curve.family) << ", palette "
                                 << static_cast<int>(palette) << (inverted ? ", inv" : "")
                                 << (saddleLines ? ", z = z0" : ""));
                    const PlaneSection section = *sectionOf(curve, drawing);
                    EXPECT_EQ(planeHighlight(drawing, section.plane, section.at).colour,
                              curveHighlight(picture, curve).colour);
                }
            }
        }
    }
}

TEST(PlaneHighlight, LightsNothingForAPlaneBeyondTheDrawnRegionAndTheEndsOfItsRange) {
    const Drawing drawing = drawingOf(offCentre());
    const double P = drawing.parameters.P, Q = drawing.parameters.Q;
    const double V = drawing.frame.V, H = drawing.frame.H;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kLargest = std::numeric_limits<double>::max();
    const struct {
        SectionPlane plane;
        double at;
        bool lit;
    } cases[] = {
        {SectionPlane::X, P, true},
        {SectionPlane::X, -P, true},
        {SectionPlane::X, std::nextafter(P, kInfinity), false},
        {SectionPlane::X, std::nextafter(-P, -kInfinity), false},
        {SectionPlane::X, -kLargest, false},
        {SectionPlane::Y, V, true},
        {SectionPlane::Y, -V, true},
        {SectionPlane::Y, std::nextafter(V, kInfinity), false},
        {SectionPlane::Y, -1e300, false},
        {SectionPlane::Z, Q, true},
        {SectionPlane::Z, H, true},
        {SectionPlane::Z, std::nextafter(Q, -kInfinity), false},
        {SectionPlane::Z, std::nextafter(H, kInfinity), false},
        {SectionPlane::Z, kLargest, false},
        {SectionPlane::Z, kInfinity, false},
        {SectionPlane::X, std::nan(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << planeAxes(c.plane)[0] << planeAxes(c.plane)[1] << " plane at " << c.at);
        const PlaneHighlight highlight = planeHighlight(drawing, c.plane, c.at);
        EXPECT_EQ(highlight.outline.empty(), !c.lit);
        if (!c.lit) {
            EXPECT_TRUE(highlight.section.empty());
        }
    }
}

TEST(PlaneHighlight, NeverThrowsWhateverTheDrawingAndThePlane) {
    const PlotParameters drawings[] = {
        testing::plotParameters(1e200, 1, 1e200),                 // H near 1: P/A exactly 1
        testing::plotParameters(1, 1, 1e150),                     // P^2/A^2 at 1e300
        testing::plotParameters(1, 7e154),                        // b so large that b^2 is beyond
        testing::plotParameters(1, 1, 1, -1e300),                 // a very deep lower plane
        testing::plotParameters(5e-324, 5e-324, 5e-324, -5e-324), // subnormal everything
        testing::plotParameters(1, 1, 1e-320),                    // a subnormal strip
    };
    for (const PlotParameters& p : drawings) {
        const Drawing drawing = drawingOf(p);
        SCOPED_TRACE(::testing::Message()
                     << "a " << p.A << ", b " << p.B << ", p " << p.P << ", q " << p.Q);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            double ends[2] = {0, 0};
            try {
                const PlaneRange range = planeRange(drawing, plane);
                ends[0] = range.from;
                ends[1] = range.to;
            } catch (const PlotError&) {
            }
            for (double at :
                 {ends[0], ends[1], ends[0] / 2 + ends[1] / 2, 0.0, 1e-300,
                  -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}) {
                EXPECT_NO_THROW(planeHighlight(drawing, plane, at)) << "at " << at;
            }
        }
    }
}

TEST(PlaneHighlight, OutlinesThePlanesCutOfTheDrawnRegionsBoxOnceAPixelWithinThePicture) {
    const Drawing drawing = drawingOf(offCentre());
    const double P = drawing.parameters.P, Q = drawing.parameters.Q;
    const double V = drawing.frame.V, H = drawing.frame.H;
    const struct {
        const char* name;
        SectionPlane plane;
        double at;
        SectionPoint corners[4]; // relative to the saddle point, around the rectangle
    } cases[] = {
        {"x = x0 + p/3",
         SectionPlane::X,
         P / 3,
         {{P / 3, -V, Q}, {P / 3, V, Q}, {P / 3, V, H}, {P / 3, -V, H}}},
        {"y = y0 - v/2",
         SectionPlane::Y,
         -V / 2,
         {{-P, -V / 2, Q}, {P, -V / 2, Q}, {P, -V / 2, H}, {-P, -V / 2, H}}},
        {"z = q", SectionPlane::Z, Q, {{-P, -V, Q}, {P, -V, Q}, {P, V, Q}, {-P, V, Q}}},
        {"z = z0", SectionPlane::Z, 0, {{-P, -V, 0}, {P, -V, 0}, {P, V, 0}, {-P, V, 0}}},
        // its far edge lies above the picture's top
        {"z at the top of the region",
         SectionPlane::Z,
         H,
         {{-P, -V, H}, {P, -V, H}, {P, V, H}, {-P, V, H}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Pixel> outline = planeHighlight(drawing, c.plane, c.at).outline;
        ASSERT_FALSE(outline.empty());
        std::vector<Pixel> corners;
        for (const SectionPoint& corner : c.corners)
            corners.push_back(drawing.frame.pixel(corner.x, corner.y, corner.z));
        const std::vector<Pixel> lit = sorted(outline);
        EXPECT_TRUE(std::adjacent_find(lit.begin(), lit.end()) == lit.end()) << "a pixel twice";
        for (const Pixel& pixel : outline) {
            EXPECT_TRUE(pixel.column >= 0 && pixel.column < kPlotSize && pixel.row >= 0 &&
                        pixel.row < kPlotSize)
                << text(pixel);
            double nearest = INFINITY;
            for (std::size_t k = 0; k < 4; ++k) {
                const auto at = [&](const Pixel& p) {
                    return VectorPoint{static_cast<double>(p.column), static_cast<double>(p.row)};
                };
                nearest = std::min(nearest, distanceToSegment(at(pixel), at(corners[k]),
                                                              at(corners[(k + 1) % 4])));
            }
            EXPECT_LE(nearest, 0.5) << text(pixel);
        }
        // the corners in the picture are lit, and the edges between them with no gap
        std::size_t expected = 0;
        bool whole = true;
        for (std::size_t k = 0; k < 4; ++k) {
            const Pixel a = corners[k], b = corners[(k + 1) % 4];
            whole =
                whole && a.column >= 0 && a.column < kPlotSize && a.row >= 0 && a.row < kPlotSize;
            expected += static_cast<std::size_t>(
                std::max(std::abs(b.column - a.column), std::abs(b.row - a.row)));
            if (a.row >= 0 && a.row < kPlotSize && a.column >= 0 && a.column < kPlotSize) {
                EXPECT_TRUE(std::binary_search(lit.begin(), lit.end(), a, before)) << text(a);
            }
        }
        if (whole) {
            EXPECT_EQ(outline.size(), expected);
        } else {
            EXPECT_LT(outline.size(), expected);
        }
    }
}

} // namespace
} // namespace saddleplot
