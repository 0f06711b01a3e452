// The turned views and their hidden lines, against geometry computed here: the pixel mapping a
// scaled rotation of the angles and fitted to the drawn region, every painted pixel of a curve
// on the projection of that curve, the top view's levels on their hyperbolas, and what the
// surface hides against a depth buffer of the surface sampled apart from the passes.
#include "drawing_passes.h"
#include "grafic.h"
#include "picture_curves.h"
#include "plane_section.h"
#include "raster_line.h"
#include "test_parameters.h"
#include "test_window.h"
#include "turned_view.h"
#include "view_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(TurnedView, SineAndCosineOfDegreesAreExactAtQuartersAndCloseElsewhere) {
    for (double degrees : {-720.0, -450.0, -360.0, -270.0, -180.0, -90.0, 0.0, 90.0, 180.0,
                           270.0, 360.0, 450.0, 1e6 * 360}) {
        SCOPED_TRACE(degrees);
        const SineCosine sc = sineCosineOfDegrees(degrees);
        const long quarter = std::lround(std::fmod(degrees, 360.0) / 90);
        EXPECT_EQ(sc.sine, (quarter == 1 || quarter == -3) ? 1 : (quarter == 3 || quarter == -1) ? -1 : 0);
        EXPECT_EQ(std::fabs(sc.cosine), (quarter % 2 == 0) ? 1 : 0);
    }
    for (double degrees = -1000; degrees <= 1000; degrees += 0.37) {
        SCOPED_TRACE(degrees);
        const SineCosine sc = sineCosineOfDegrees(degrees);
        // in long double, the angle reduced exactly first: a reference a few bits finer
        const long double reduced =
            static_cast<long double>(std::fmod(degrees, 360.0)) * std::numbers::pi_v<long double> / 180;
        EXPECT_NEAR(sc.sine, static_cast<double>(std::sin(reduced)), 2.3e-16);
        EXPECT_NEAR(sc.cosine, static_cast<double>(std::cos(reduced)), 2.3e-16);
    }
}

TEST(TurnedView, AnglesAreNormalisedExactly) {
    const struct {
        ViewAngles given, normalised;
    } cases[] = {
        {{-110, -20}, {-110, -20}},  {{180, 0}, {180, 0}},     {{-180, 0}, {180, 0}},
        {{540, 0}, {180, 0}},        {{190, 95}, {-170, 90}},  {{-725, -90.5}, {-5, -90}},
        {{-0.0, -0.0}, {0, 0}},      {{359.5, 12}, {-0.5, 12}},
    };
    for (const auto& c : cases) {
        const ViewAngles got = normalisedAngles(c.given);
        EXPECT_EQ(got, c.normalised) << c.given.azimuth << ", " << c.given.elevation;
        EXPECT_FALSE(std::signbit(got.azimuth) && got.azimuth == 0);
    }
}

// A view of a drawing for the tables below.
struct ViewCase {
    const char* name;
    PlotParameters p;
    std::optional<ViewAngles> angles; // none: the oblique view
    bool hidden = false;
};

void PrintTo(const ViewCase& view, std::ostream* out) {
    *out << view.name;
}

PlotParameters offTheOrigin() {
    PlotParameters p = testing::plotParameters(2, 1.5, 3, -4);
    p.X0 = 1, p.Y0 = -2, p.Z0 = 0.5;
    return p;
}

Drawing drawingOf(const ViewCase& view) {
    DrawingOptions options;
    options.view = {view.angles, view.hidden};
    return {view.p, ViewFrame::from(view.p), options};
}

// The pixels each curve paints, none painted over by a later one.
class CurvePixels {
public:
    SurfacePen Pen;
    std::map<CurveCode, std::set<std::int64_t>> painted;
    // Every sample of the passes, drawn or, with hidden lines, left out.
    struct Sample {
        Curve curve;
        SpacePoint point;
        bool hidden = false;
    };
    std::vector<Sample> samples;

    void sample(Branch, double x, double y, double z, Rgb) {
        samples.push_back({*curveOfCode(current_), {x, y, z}, false});
    }
    void hiddenSample(Branch, double x, double y, double z, Rgb) {
        samples.push_back({*curveOfCode(current_), {x, y, z}, true});
    }
    void hiddenLine(std::int64_t, std::int64_t, std::int64_t, std::int64_t) {}

    void beginCurve(Curve curve) { current_ = curveCode(curve); }
    void SetPixel(std::int64_t column, std::int64_t row, Rgb) {
        if (column >= 0 && column < kPlotSize && row >= 0 && row < kPlotSize)
            painted[current_].insert(row * kPlotSize + column);
    }
    void MoveTo(std::int64_t column, std::int64_t row) { pen_ = {column, row}; }
    void LineTo(std::int64_t column, std::int64_t row) {
        forEachLinePixel(pen_.column, pen_.row, column, row, kPlotSize,
                         [this](std::int64_t c, std::int64_t r) { SetPixel(c, r, 0); });
        MoveTo(column, row);
    }
    void TextOut(std::int64_t, std::int64_t, std::string_view) {}

    bool paints(Curve curve, std::int64_t column, std::int64_t row) const {
        const auto found = painted.find(curveCode(curve));
        return found != painted.end() && found->second.contains(row * kPlotSize + column);
    }

private:
    CurveCode current_ = 0;
    Pixel pen_{0, 0};
};

CurvePixels painted(const Drawing& drawing) {
    CurvePixels canvas;
    paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
    return canvas;
}

// A curve of the picture as the mathematics has it, densely, relative to the saddle point: each
// branch across the drawn region, |x| <= P and z >= Q.
std::vector<SpacePoint> curveInSpace(const testing::CurveSection& curve, const Drawing& drawing) {
    constexpr int kSamples = 6000; // a branch's; a fifth of a pixel apart or closer
    const PlotParameters& p = drawing.parameters;
    const double A = p.A, B = p.B, P = p.P, Q = p.Q, at = curve.section.at;
    std::vector<SpacePoint> points;
    const auto along = [&](double from, double to, auto point) {
        for (int k = 0; k <= kSamples; ++k)
            points.push_back(point(from + (to - from) * k / kSamples));
    };
    switch (curve.section.plane) {
    case SectionPlane::X: {
        const double v = B * std::sqrt(at * at / (A * A) - Q);
        along(-v, v, [&](double y) { return SpacePoint{at, y, at * at / (A * A) - y * y / (B * B)}; });
        break;
    }
    case SectionPlane::Y:
        along(-P, P, [&](double x) { return SpacePoint{x, 0, x * x / (A * A)}; });
        break;
    case SectionPlane::Z:
        if (at < 0) {
            for (int side : {1, -1})
                along(-P, P, [&](double x) {
                    return SpacePoint{x, side * B * std::sqrt(x * x / (A * A) - at), at};
                });
        } else if (at > 0) {
            const double reach = B * std::sqrt(P * P / (A * A) - at);
            for (int side : {1, -1})
                along(-reach, reach, [&](double y) {
                    return SpacePoint{side * A * std::sqrt(y * y / (B * B) + at), y, at};
                });
        } else {
            const double ends[4][2] = {{P, P * B / A}, {-P, -P * B / A}, {P, -P * B / A}, {-P, P * B / A}};
            const double* end = ends[curve.curve.index - 1];
            along(0, 1, [&](double s) { return SpacePoint{s * end[0], s * end[1], 0}; });
        }
        break;
    }
    return points;
}

// Where a point relative to the saddle point lands, by the view's matrix, before it rounds.
struct Place {
    double column, row;
};
Place placeOf(const ViewMatrix& m, const Drawing& drawing, SpacePoint q) {
    const PlotParameters& p = drawing.parameters;
    const double user[4] = {q.x + p.X0, q.y + p.Y0, q.z + p.Z0, 1};
    Place place{0, 0};
    for (int k = 0; k < 4; ++k) {
        place.column += m[0][k] * user[k];
        place.row += m[1][k] * user[k];
    }
    return place;
}

// A view's table: the top, a side, the front, the default oblique one, nearly straight down and
// up, a thin and a flat surface, and the saddle off the origin.
const ViewCase kViews[] = {
    {"top", testing::plotParameters(), ViewAngles{-90, 90}},
    {"side", testing::plotParameters(), ViewAngles{0, 0}},
    {"front", testing::plotParameters(), ViewAngles{-90, 0}},
    {"oblique", testing::plotParameters(), std::nullopt},
    {"first_turn", testing::plotParameters(), kFirstTurnedView},
    {"from_above_89", testing::plotParameters(), ViewAngles{-60, 89}},
    {"from_below_89", testing::plotParameters(), ViewAngles{-60, -89}},
    {"a_0_1_b_10", testing::plotParameters(0.1, 10), ViewAngles{-60, 30}},
    {"a_10", testing::plotParameters(10), ViewAngles{30, 20}},
    {"saddle_off_the_origin", offTheOrigin(), ViewAngles{120, 25}},
    {"top_off_the_origin", offTheOrigin(), ViewAngles{-90, 90}},
};

class EveryView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(EveryView, TheMatrixIsAScaledRotationOfTheAnglesFittedToTheDrawnRegion) {
    const ViewCase& view = GetParam();
    const Drawing drawing = drawingOf(view);
    const ViewMatrix m = viewMatrix(drawing);
    const auto dot = [&](int a, int b) {
        return m[a][0] * m[b][0] + m[a][1] * m[b][1] + m[a][2] * m[b][2];
    };
    const double scale = std::sqrt(dot(0, 0));
    if (!view.angles) {
        // the oblique view's own mapping: the saddle point at (250, 175) as ever
        const ViewFrame& f = drawing.frame;
        EXPECT_EQ(m[0][0], f.M);
        EXPECT_EQ(m[1][2], -f.M);
        const Place saddle = placeOf(m, drawing, {0, 0, 0});
        EXPECT_EQ(saddle.column, 250);
        EXPECT_NEAR(saddle.row, 175, 1e-12);
        return;
    }
    EXPECT_NEAR(std::sqrt(dot(1, 1)), scale, 1e-12 * scale);
    EXPECT_NEAR(dot(0, 1), 0, 1e-12 * scale * scale);
    const double az = view.angles->azimuth * kDegree, el = view.angles->elevation * kDegree;
    // right (-sin az, cos az, 0); down, the rows growing downwards: -(up)
    const double right[3] = {-std::sin(az), std::cos(az), 0};
    const double down[3] = {std::sin(el) * std::cos(az), std::sin(el) * std::sin(az), -std::cos(el)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m[0][k] / scale, right[k], 1e-12) << k;
        EXPECT_NEAR(m[1][k] / scale, down[k], 1e-12) << k;
    }
    // The drawn region's box: its larger extent 480 pixels, centred on (250, 250).
    const PlotParameters& p = drawing.parameters;
    double low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    for (double x : {-p.P, p.P})
        for (double y : {-drawing.frame.V, drawing.frame.V})
            for (double z : {p.Q, drawing.frame.H}) {
                const Place place = placeOf(m, drawing, {x, y, z});
                low[0] = std::min(low[0], place.column), high[0] = std::max(high[0], place.column);
                low[1] = std::min(low[1], place.row), high[1] = std::max(high[1], place.row);
            }
    EXPECT_NEAR(std::max(high[0] - low[0], high[1] - low[1]), 480, 1e-9);
    EXPECT_NEAR((low[0] + high[0]) / 2, 250, 1e-9);
    EXPECT_NEAR((low[1] + high[1]) / 2, 250, 1e-9);
}

// Nearest distance from a pixel to the projected points of a curve, by a grid of the points.
class ProjectedCurve {
public:
    explicit ProjectedCurve(const std::vector<Place>& places) {
        for (const Place& place : places)
            cells_[key(std::floor(place.column), std::floor(place.row))].push_back(place);
    }
    double distanceTo(double column, double row) const {
        double nearest = INFINITY;
        for (double dc = -2; dc <= 2; ++dc)
            for (double dr = -2; dr <= 2; ++dr) {
                const auto found = cells_.find(key(std::floor(column) + dc, std::floor(row) + dr));
                if (found == cells_.end())
                    continue;
                for (const Place& place : found->second)
                    nearest = std::min(nearest, std::hypot(place.column - column, place.row - row));
            }
        return nearest;
    }

private:
    static std::int64_t key(double column, double row) {
        return static_cast<std::int64_t>(row) * 100000 + static_cast<std::int64_t>(column);
    }
    std::map<std::int64_t, std::vector<Place>> cells_;
};

TEST_P(EveryView, EveryPaintedPixelOfACurveLiesOnItsProjection) {
    // A sample rounds to the pixel whose centre lies within half a pixel of it each way; the
    // lines of z = z0 run between their ends' rounded pixels, half a pixel off more.
    constexpr double kWithinAPixel = 1.0, kLineWithin = std::numbers::sqrt2;
    const Drawing drawing = drawingOf(GetParam());
    const ViewMatrix m = viewMatrix(drawing);
    const CurvePixels canvas = painted(drawing);
    for (const testing::CurveSection& curve : testing::sectionsOfCurves(drawing)) {
        SCOPED_TRACE(std::string(familyName(curve.curve.family)) + " " +
                     std::to_string(curve.curve.index));
        std::vector<Place> places;
        for (const SpacePoint& point : curveInSpace(curve, drawing))
            places.push_back(placeOf(m, drawing, point));
        const ProjectedCurve projected(places);
        const auto found = canvas.painted.find(curveCode(curve.curve));
        ASSERT_NE(found, canvas.painted.end());
        double farthest = 0;
        for (std::int64_t at : found->second)
            farthest = std::max(farthest, projected.distanceTo(static_cast<double>(at % kPlotSize),
                                                               static_cast<double>(at / kPlotSize)));
        EXPECT_LE(farthest, curve.curve.family == Family::Z0Line ? kLineWithin : kWithinAPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(TurnedView, EveryView, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurnedView, TheTopViewsLevelsLieOnTheirExactHyperbolas) {
    for (const ViewCase& view : {kViews[0], kViews[10]}) {
        SCOPED_TRACE(view.name);
        const Drawing drawing = drawingOf(view);
        const PlotParameters& p = drawing.parameters;
        const ViewMatrix m = viewMatrix(drawing);
        // from above, x to the right and y up: the plane z = const at one scale
        ASSERT_GT(m[0][0], 0);
        ASSERT_EQ(m[0][1], 0);
        ASSERT_EQ(m[1][0], 0);
        ASSERT_LT(m[1][1], 0);
        const double scale = m[0][0];
        const CurvePixels canvas = painted(drawing);
        int levels = 0;
        for (const testing::CurveSection& curve : testing::sectionsOfCurves(drawing)) {
            if (curve.section.plane != SectionPlane::Z)
                continue;
            ++levels;
            const double c = curve.section.at;
            double farthest = 0;
            for (std::int64_t at : canvas.painted.at(curveCode(curve.curve))) {
                const double x = (static_cast<double>(at % kPlotSize) - m[0][3]) / m[0][0] - p.X0;
                const double y = (static_cast<double>(at / kPlotSize) - m[1][3]) / m[1][1] - p.Y0;
                // (x/A)^2 - (y/B)^2 = c, how far off, in pixels, to first order
                const double off = x * x / (p.A * p.A) - y * y / (p.B * p.B) - c;
                const double slope = 2 * std::hypot(x / (p.A * p.A), y / (p.B * p.B));
                farthest = std::max(farthest, std::fabs(off) / slope * scale);
            }
            EXPECT_LE(farthest, 1.0) << "z - z0 = " << c;
        }
        EXPECT_EQ(levels, 2 * p.NZ - 1 + 4); // the levels and the four lines of z = z0
    }
}

// What the surface hides, found apart from the passes: the drawn part of the surface sampled
// densely into a depth buffer, the depth toward the viewer kept nearest in each pixel.
class DepthBuffer {
public:
    DepthBuffer(const Drawing& drawing, SpacePoint towardViewer)
        : drawing_(drawing), toward_(towardViewer), matrix_(viewMatrix(drawing)),
          nearest_(static_cast<std::size_t>(kPlotSize) * kPlotSize, -INFINITY) {
        constexpr int kAcross = 2400; // samples along x and along y
        const PlotParameters& p = drawing.parameters;
        const double V = drawing.frame.V;
        for (int i = 0; i <= kAcross; ++i) {
            const double x = -p.P + 2 * p.P * i / kAcross;
            for (int j = 0; j <= kAcross; ++j) {
                const double y = -V + 2 * V * j / kAcross;
                const double z = x * x / (p.A * p.A) - y * y / (p.B * p.B);
                if (z < p.Q)
                    continue;
                const std::optional<std::size_t> at = pixelOf({x, y, z});
                if (at)
                    nearest_[*at] = std::max(nearest_[*at], depth({x, y, z}));
            }
        }
    }
    double depth(SpacePoint q) const { return q.x * toward_.x + q.y * toward_.y + q.z * toward_.z; }
    std::optional<std::size_t> pixelOf(SpacePoint q) const {
        const Place place = placeOf(matrix_, drawing_, q);
        const double column = std::round(place.column), row = std::round(place.row);
        if (column < 0 || column >= kPlotSize || row < 0 || row >= kPlotSize)
            return std::nullopt;
        return static_cast<std::size_t>(row * kPlotSize + column);
    }
    // How far in front of the point the surface comes in the pixels within `reach` of its own,
    // the least or the most of them (as depth; negative where the point lies in front).
    double aheadAround(std::size_t at, double depthOfPoint, bool least, int reach) const {
        double found = least ? INFINITY : -INFINITY;
        const auto column = static_cast<std::int64_t>(at % kPlotSize);
        const auto row = static_cast<std::int64_t>(at / kPlotSize);
        for (std::int64_t r = row - reach; r <= row + reach; ++r)
            for (std::int64_t c = column - reach; c <= column + reach; ++c) {
                if (c < 0 || c >= kPlotSize || r < 0 || r >= kPlotSize)
                    continue;
                const double ahead = nearest_[static_cast<std::size_t>(r * kPlotSize + c)] - depthOfPoint;
                found = least ? std::min(found, ahead) : std::max(found, ahead);
            }
        return found;
    }

private:
    const Drawing& drawing_;
    SpacePoint toward_;
    ViewMatrix matrix_;
    std::vector<double> nearest_;
};

SpacePoint towardViewerOf(const ViewCase& view) {
    if (!view.angles) { // the oblique view looks along -(K, 1, K), from below at the front left
        const double K = ViewFrame::K, n = std::sqrt(1 + 2 * K * K);
        return {-K / n, -1 / n, -K / n};
    }
    const double az = view.angles->azimuth * kDegree, el = view.angles->elevation * kDegree;
    return {std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
}

const ViewCase kHidingViews[] = {
    {"from_above", testing::plotParameters(), ViewAngles{-60, 30}, true},
    {"first_turn", testing::plotParameters(), kFirstTurnedView, true},
    {"low_at_the_side", testing::plotParameters(), ViewAngles{30, 10}, true},
    {"from_below", testing::plotParameters(), ViewAngles{150, -45}, true},
    {"oblique", testing::plotParameters(), std::nullopt, true},
    {"a_10", testing::plotParameters(10), ViewAngles{30, 20}, true},
    {"b_0_5", testing::plotParameters(1, 0.5), ViewAngles{-30, 40}, true},
    {"saddle_off_the_origin", offTheOrigin(), ViewAngles{120, 25}, true},
};

// What the depth buffer is sure of at a point of the surface: that it is seen, where the
// surface there faces the viewer well away from edge on and nothing comes in front of it but
// the surface about the point itself; that it is hidden, where the surface comes well in front
// of it all round.
enum class Sure { Seen, Hidden, Not };
Sure depthSays(const DepthBuffer& buffer, const Drawing& drawing, SpacePoint toward, double pixel,
               SpacePoint point) {
    const std::optional<std::size_t> at = buffer.pixelOf(point);
    if (!at)
        return Sure::Not;
    const double depth = buffer.depth(point);
    // a ray by the edge of a sheet in front may just miss it: three pixels round all covered
    if (buffer.aheadAround(*at, depth, true, 3) > 6 * pixel)
        return Sure::Hidden;
    // the surface's normal, (2x/A^2, -2y/B^2, -1), against the view: how steeply the surface
    // about the point rises toward the viewer across a pixel
    const PlotParameters& p = drawing.parameters;
    const double n[3] = {2 * point.x / (p.A * p.A), -2 * point.y / (p.B * p.B), -1};
    const double edgeOn = n[0] * toward.x + n[1] * toward.y + n[2] * toward.z;
    const double facing = std::fabs(edgeOn) / std::hypot(n[0], n[1], n[2]);
    // The surface turns edge on where n . d = 0, a straight line across (x, y): a fold within
    // a few pixels may hide the point by less than a pixel's depth, which no buffer tells.
    const double acrossToFold =
        std::fabs(edgeOn) / std::hypot(2 * toward.x / (p.A * p.A), 2 * toward.y / (p.B * p.B));
    if (facing < 0.3 || acrossToFold < 3 * pixel)
        return Sure::Not;
    const double rise = std::sqrt(1 - facing * facing) / facing; // depth per pixel across
    const double ahead = buffer.aheadAround(*at, depth, false, 1);
    return ahead <= (1.5 * rise + 0.5) * pixel ? Sure::Seen : Sure::Not;
}

class HiddenLines : public ::testing::TestWithParam<ViewCase> {};

// Where the depth buffer is sure: every sample of the passes is drawn or left out as it says;
// and a line of z = z0 is painted where it is seen (no gaps) and not where it is hidden.
TEST_P(HiddenLines, WhatTheSurfaceHidesIsLeftOutAndWhatItShowsIsDrawn) {
    const ViewCase& view = GetParam();
    const Drawing drawing = drawingOf(view);
    const SpacePoint toward = towardViewerOf(view);
    const DepthBuffer buffer(drawing, toward);
    const ViewMatrix m = viewMatrix(drawing);
    const double pixel = 1 / std::hypot(m[0][0], m[0][1], m[0][2]); // units
    const CurvePixels canvas = painted(drawing);
    int seen = 0, hidden = 0;
    for (const CurvePixels::Sample& sample : canvas.samples) {
        const Sure sure = depthSays(buffer, drawing, toward, pixel, sample.point);
        if (sure == Sure::Not)
            continue;
        ++(sure == Sure::Seen ? seen : hidden);
        ASSERT_EQ(sample.hidden, sure == Sure::Hidden)
            << familyName(sample.curve.family) << " " << sample.curve.index << " at ("
            << sample.point.x << ", " << sample.point.y << ", " << sample.point.z << ")";
    }
    for (const testing::CurveSection& curve : testing::sectionsOfCurves(drawing)) {
        if (curve.curve.family != Family::Z0Line)
            continue;
        SCOPED_TRACE(curve.curve.index);
        for (const SpacePoint& point : curveInSpace(curve, drawing)) {
            const Sure sure = depthSays(buffer, drawing, toward, pixel, point);
            if (sure == Sure::Not)
                continue;
            const std::size_t at = *buffer.pixelOf(point);
            const auto column = static_cast<std::int64_t>(at % kPlotSize);
            const auto row = static_cast<std::int64_t>(at / kPlotSize);
            bool near = false; // the line's own pixel, or one next to it
            for (std::int64_t r = row - 1; r <= row + 1; ++r)
                for (std::int64_t c = column - 1; c <= column + 1; ++c)
                    near = near || canvas.paints(curve.curve, c, r);
            if (sure == Sure::Seen)
                ASSERT_TRUE(near) << "seen, yet not painted near (" << column << ", " << row << ")";
            else
                ASSERT_FALSE(canvas.paints(curve.curve, column, row))
                    << "hidden, yet painted at (" << column << ", " << row << ")";
        }
    }
    // The buffer was sure of enough to tell: many of the picture's samples either way.
    EXPECT_GT(seen, 20000);
    EXPECT_GT(hidden, 2000);
}

INSTANTIATE_TEST_SUITE_P(TurnedView, HiddenLines, ::testing::ValuesIn(kHidingViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurnedView, ThePictureDrawnAgainInTheObliqueViewIsThePressesOwn) {
    testing::TestWindow window;
    GRAFIC(window, '.');
    const std::vector<Rgb> pressed = window.raster->pixels();
    const std::vector<CurveCode> curves = window.raster->curveCodes();
    redrawInView(*window.raster, {ViewAngles{-60, 30}, true});
    EXPECT_NE(window.raster->pixels(), pressed);
    redrawInView(*window.raster, {});
    EXPECT_EQ(window.raster->pixels(), pressed);
    EXPECT_EQ(window.raster->curveCodes(), curves);
    EXPECT_EQ(window.raster->drawing->options.view, DrawingView{});
}

} // namespace
} // namespace saddleplot
