// The vector picture: its curves, branches and letters, every sample inside the pixel the
// raster painted for it, and the SVG document's structure.
#include "drawing_passes.h"
#include "plot_errors.h"
#include "print_style.h"
#include "svg_path_data.h"
#include "svg_picture.h"
#include "test_parameters.h"
#include "test_window.h"
#include "vector_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <tuple>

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

// Passes the drawing to a VectorCanvas and keeps every sample the raster paints, by curve and
// branch, at its unrounded place in the picture; checks each against the pixel the raster
// got for it just before: the place lies within that pixel's square.
struct SampleRecorder {
    SampleRecorder(const Drawing& drawing, const TextRenderer& text)
        : vector(drawing, text), map(pictureMapOf(drawing)) {}
    VectorCanvas vector;
    std::unique_ptr<PictureMap> map; // the drawing's view
    SurfacePen Pen;
    std::deque<Pixel> pixels;                                   // painted, not yet sampled
    std::vector<std::vector<std::vector<VectorPoint>>> samples; // by curve and branch
    std::int64_t count = 0, offTheirPixel = 0;

    void beginCurve(Curve curve) {
        vector.Pen = Pen;
        vector.beginCurve(curve);
        samples.emplace_back();
    }
    void SetPixel(std::int64_t column, std::int64_t row, Rgb) { pixels.push_back({column, row}); }
    void sample(Branch branch, double x, double y, double z, Rgb colour) {
        vector.sample(branch, x, y, z, colour);
        auto& branches = samples.back();
        if (branches.size() <= std::size_t(branch))
            branches.resize(std::size_t(branch) + 1);
        const VectorPoint point = map->place({x, y, z});
        branches[std::size_t(branch)].push_back(point);
        const Pixel pixel = pixels.front();
        pixels.pop_front();
        ++count;
        // a place a hair from a pixel's edge may round either way
        const auto near = [](double place, std::int64_t square) {
            return place >= double(square) - 1e-9 && place <= double(square + 1) + 1e-9;
        };
        offTheirPixel += !(near(point.x, pixel.column) && near(point.y, pixel.row));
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

double distance(VectorPoint a, VectorPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The distance from a point to a segment: points along it a quarter unit apart or closer, then
// a golden section search around each that is nearly the nearest. A thin parabola turns back
// within less than a unit, and only its nearer arm may count.
double distanceToSegment(VectorPoint from, const PathSegment& segment, VectorPoint point) {
    double length = 0; // of the control polygon, no shorter than the segment
    VectorPoint corner = from;
    for (int i = 0; i <= static_cast<int>(segment.kind); ++i) {
        length += distance(corner, segment.points[std::size_t(i)]);
        corner = segment.points[std::size_t(i)];
    }
    const int steps = std::max(16, static_cast<int>(length / 0.25));
    std::vector<double> along(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        along[std::size_t(i)] = distance(pointOnSegment(from, segment, double(i) / steps), point);
    const double nearest = *std::min_element(along.begin(), along.end());
    double best = nearest;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i <= steps; ++i) {
        if (along[std::size_t(i)] > nearest + 0.5)
            continue;
        double low = std::max(0.0, double(i - 1) / steps);
        double high = std::min(1.0, double(i + 1) / steps);
        for (int k = 0; k < 40; ++k) {
            const double a = high - ratio * (high - low), b = low + ratio * (high - low);
            if (distance(pointOnSegment(from, segment, a), point) <
                distance(pointOnSegment(from, segment, b), point))
                high = b;
            else
                low = a;
        }
        best = std::min(best, distance(pointOnSegment(from, segment, (low + high) / 2), point));
    }
    return best;
}

// Measures points in their order along a path. The distance to any point of the path bounds
// the distance to the path from above, so a quick guess that is near enough settles a point:
// the place found for the point before, moved along its segment towards the point. Only where
// that is not near enough are the segments searched, those whose control points' box (which
// holds the segment) lies nearer than the best distance so far.
class PathDistance {
public:
    explicit PathDistance(const VectorPath& path) : path_(path), starts_{path.start} {
        for (const PathSegment& segment : path.segments) {
            Box box{starts_.back(), starts_.back()};
            for (int i = 0; i <= static_cast<int>(segment.kind); ++i) {
                const VectorPoint& p = segment.points[std::size_t(i)];
                box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
                box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
            }
            boxes_.push_back(box);
            starts_.push_back(segment.end());
        }
    }

    double to(VectorPoint point, double enough) {
        if (path_.segments.empty())
            return distance(path_.start, point);
        const double quick = guess(point);
        if (quick <= enough)
            return quick;
        double best = quick;
        for (std::size_t k = 0; k < path_.segments.size(); ++k) {
            const Box& box = boxes_[k];
            const double outX = std::max({box.low.x - point.x, 0.0, point.x - box.high.x});
            const double outY = std::max({box.low.y - point.y, 0.0, point.y - box.high.y});
            if (std::hypot(outX, outY) < best)
                best = std::min(best, distanceToSegment(starts_[k], path_.segments[k], point));
        }
        return best;
    }

private:
    struct Box {
        VectorPoint low, high;
    };

    // A few steps of the nearest place on the segment at hand, to the next segment when it
    // runs past its end.
    double guess(VectorPoint point) {
        double best = INFINITY;
        for (int step = 0; step < 8; ++step) {
            const PathSegment& segment = path_.segments[segment_];
            const VectorPoint from = starts_[segment_];
            const double h = 1e-6;
            const VectorPoint at = pointOnSegment(from, segment, t_);
            best = std::min(best, distance(at, point));
            const VectorPoint ahead = pointOnSegment(from, segment, std::min(1.0, t_ + h));
            const VectorPoint tangent{(ahead.x - at.x) / h, (ahead.y - at.y) / h};
            const double speed = tangent.x * tangent.x + tangent.y * tangent.y;
            if (speed == 0)
                break;
            const double t =
                t_ + ((point.x - at.x) * tangent.x + (point.y - at.y) * tangent.y) / speed;
            if (t > 1 && segment_ + 1 < path_.segments.size()) {
                ++segment_, t_ = 0;
                continue;
            }
            t_ = std::clamp(t, 0.0, 1.0);
        }
        return std::min(
            best, distance(pointOnSegment(starts_[segment_], path_.segments[segment_], t_), point));
    }

    const VectorPath& path_;
    std::vector<VectorPoint> starts_;
    std::vector<Box> boxes_;
    std::size_t segment_ = 0;
    double t_ = 0;
};

struct Input {
    const char* name;
    PlotParameters p;
    DrawingView view = {};
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

class EverySample : public ::testing::TestWithParam<Input> {};

TEST_P(EverySample, TheRasterPaintsLiesWithinFiveHundredthsOfAPixelOfItsPath) {
    constexpr double kBound = 0.05; // units
    testing::BoxText boxText;
    {
        const Input& input = GetParam();
        // with the straight lines, which take their samples as the sections do
        const Drawing drawing{
            input.p,
            ViewFrame::from(input.p),
            {false, true, false, PaletteChoice::Standard, kDefaultRulings, input.view}};
        SampleRecorder canvas(drawing, boxText);
        paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
        EXPECT_EQ(canvas.offTheirPixel, 0);
        const VectorPicture picture = canvas.vector.finish();
        // the file as written, its numbers rounded
        const std::string svg = svgDocument(picture);
        const auto data = testing::pathDataOf(svg);
        ASSERT_EQ(data.size(), picture.curves.size());
        ASSERT_EQ(canvas.samples.size(), picture.curves.size());
        double farthest = 0;
        std::string worst;
        for (std::size_t c = 0; c < picture.curves.size(); ++c) {
            SCOPED_TRACE(picture.curves[c].title);
            const auto paths = testing::PathDataReader(data[c]).read();
            ASSERT_TRUE(paths);
            const auto& samples = canvas.samples[c];
            if (samples.empty())
                continue; // a line, or an axis
            ASSERT_EQ(paths->size(), samples.size());
            for (std::size_t b = 0; b < samples.size(); ++b) {
                const VectorPath& exact = picture.curves[c].branches[b];
                // the path starts and ends at the first and last samples, exactly
                ASSERT_EQ(exact.start.x, samples[b].front().x);
                ASSERT_EQ(exact.start.y, samples[b].front().y);
                const VectorPoint end =
                    exact.segments.empty() ? exact.start : exact.segments.back().end();
                ASSERT_EQ(end.x, samples[b].back().x);
                ASSERT_EQ(end.y, samples[b].back().y);
                // An arc takes a few pieces. Where its parameter is subnormal, each of the
                // few values the double holds there may need one, but never sixty: halving
                // further only repeats them.
                EXPECT_LE(exact.segments.size(), 4 * samples[b].size());
                PathDistance path((*paths)[b]);
                for (const VectorPoint& sample : samples[b]) {
                    const double d = path.to(sample, kBound);
                    if (d > farthest) {
                        farthest = d;
                        worst = picture.curves[c].title;
                    }
                }
            }
        }
        EXPECT_LE(farthest, kBound) << worst;
    }
}

using testing::plotParameters;
INSTANTIATE_TEST_SUITE_P(
    VectorPicture, EverySample,
    ::testing::Values(
        Input{"defaults", plotParameters()},
        Input{"largest_counts", plotParameters(1, 1, 1, -1, kMaxNX, kMaxNZ)},
        Input{"a_0_001_levels_below_hug_their_asymptotes", plotParameters(0.001, 1, 1, -1)},
        Input{"a_1000_levels_almost_straight", plotParameters(1000, 1, 1, -1)},
        Input{"b_20_tall", plotParameters(1, 20, 1, -1)},
        Input{"b_1e15_levels_all_but_lines", plotParameters(1, 1e15, 1, -1)},
        Input{"b_2e20", plotParameters(1, 2e20, 1, -1)},
        Input{"levels_close_to_the_saddles_height", plotParameters(1, 1, 1, -1e-6, 20, kMaxNZ)},
        Input{"near_1e150", plotParameters(1e150, 3e150, 2e150, -1e150)},
        Input{"near_1e_minus_150", plotParameters(1e-150, 3e-150, 2e-150, -1e-150)},
        Input{"near_1e300", plotParameters(2e300, 1e150, 1e300, -1e300)},
        Input{"near_1e_minus_300", plotParameters(1e-300, 3e-300, 2e-300, -1e-300)},
        Input{"P_over_A_near_1e150", plotParameters(1e-150, 1, 1, -1)},
        Input{"a_near_1e300_over_a_narrow_strip", plotParameters(1e300, 1, 1, -1)},
        Input{"b_subnormal", plotParameters(1, 1e-310, 1, -1)},
        Input{"b_with_a_few_bits_left", plotParameters(1, 1e-320, 1, -1)},
        Input{"q_subnormal", plotParameters(1, 1, 1, -1e-310)},
        // turned: a parallel projection maps each conic onto a conic of its kind
        Input{"turned_from_above", plotParameters(), {ViewAngles{-60, 30}}},
        Input{"turned_top", plotParameters(), {ViewAngles{-90, 90}}},
        Input{"turned_side", plotParameters(), {ViewAngles{0, 0}}},
        Input{"turned_from_below", plotParameters(), {ViewAngles{150, -89}}},
        Input{"turned_a_0_1_b_10", plotParameters(0.1, 10, 1, -1), {ViewAngles{-60, 30}}},
        Input{"turned_near_1e300", plotParameters(2e300, 1e150, 1e300, -1e300),
              {ViewAngles{30, 20}}},
        Input{"turned_b_subnormal", plotParameters(1, 1e-310, 1, -1), {ViewAngles{-60, 30}}}),
    [](const ::testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

TEST(VectorPicture, OnePathPerCurveWithItsBranches) {
    testing::BoxText boxText;
    const VectorPicture picture = vectorPicture(defaults({true, true, false}), boxText);
    std::map<Family, int> curves;
    for (const VectorCurve& curve : picture.curves) {
        ++curves[curve.curve.family];
        SCOPED_TRACE(curve.title);
        // a parabola's arc is one quadratic segment, a line one line, a hyperbola's arc cubics
        using Kind = PathSegment::Kind;
        const struct {
            std::size_t branches;
            Kind kind;
            Rgb colour;
        } expected = [&]() -> decltype(expected) {
            switch (curve.curve.family) {
            case Family::XSection:
                return {1, Kind::Quadratic, colors::kRed};
            case Family::Z0Line:
                return {1, Kind::Line, colors::kYellow};
            case Family::LevelBelow:
                return {2, Kind::Cubic, colors::kGreen};
            case Family::LevelAbove:
                return {4, Kind::Cubic, colors::kGreen};
            case Family::Parabola:
                return {2, Kind::Quadratic, colors::kAqua};
            case Family::Axis:
                return {1, Kind::Line, colors::kWhite};
            case Family::RulingFirst:
            case Family::RulingSecond:
                break; // none without «Прямолинейные образующие»
            }
            return {};
        }();
        ASSERT_EQ(curve.branches.size(), expected.branches);
        for (const VectorPath& branch : curve.branches) {
            ASSERT_FALSE(branch.segments.empty());
            for (const PathSegment& segment : branch.segments)
                EXPECT_EQ(segment.kind, expected.kind);
            if (expected.kind != Kind::Cubic) {
                EXPECT_EQ(branch.segments.size(), 1u);
            }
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
    EXPECT_NEAR(last.branches[0].start.x, 490.5, 0.5);
    EXPECT_NEAR(last.branches[0].start.y, 255.5, 0.5);
    // the y axis's letter where the raster sets it
    const VectorLetter& y = *picture.curves.back().letter;
    EXPECT_EQ(y.text, "y");
    EXPECT_EQ(y.topLeft.x, 193);
    EXPECT_EQ(y.topLeft.y, 232);
}

TEST(VectorPicture, TheStraightLinesAreOneLineEachInTheirFamilysGroup) {
    testing::BoxText boxText;
    const VectorPicture picture =
        vectorPicture(defaults({false, true, false, PaletteChoice::Standard, 3}), boxText);
    const Palette palette = paletteFor(PaletteChoice::Standard, false);
    std::vector<std::string> titles;
    for (const VectorCurve& curve : picture.curves) {
        const bool first = curve.curve.family == Family::RulingFirst;
        if (!first && curve.curve.family != Family::RulingSecond)
            continue;
        titles.push_back(curve.title);
        EXPECT_EQ(curve.colour, first ? palette.rulingsFirst : palette.rulingsSecond);
        ASSERT_EQ(curve.branches.size(), 1u);
        ASSERT_EQ(curve.branches[0].segments.size(), 1u);
        EXPECT_EQ(curve.branches[0].segments[0].kind, PathSegment::Kind::Line);
    }
    // three of each family, k = -R/2, 0, R/2 with R = 1 + sqrt(2): the middle ones are the
    // lines of z = z0
    EXPECT_EQ(titles,
              (std::vector<std::string>{
                  "x − y = −1.20711; z = −1.20711·(x + y)", "x − y = 0; z = 0",
                  "x − y = 1.20711; z = 1.20711·(x + y)",
                  "x + y = −1.20711; z = −1.20711·(x − y)", "x + y = 0; z = 0",
                  "x + y = 1.20711; z = 1.20711·(x − y)"}));
    const std::string svg = svgDocument(picture);
    EXPECT_NE(
        svg.find("<g id=\"ruling-1\"><title>Прямолинейные образующие первого семейства</title>"),
        std::string::npos);
    EXPECT_NE(svg.find("<g id=\"ruling-2\">"), std::string::npos);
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

// With hidden lines, the stretches of each curve seen and hidden go to paths of their own:
// every sample near a path of its own kind, the hidden ones left out on screen and dashed
// apart on paper.
TEST(VectorPicture, SeenAndHiddenStretchesAreApartAndHiddenOnesDashedOnlyOnPaper) {
    struct Recorder {
        Recorder(const Drawing& drawing, const TextRenderer& text)
            : vector(drawing, text), map(pictureMapOf(drawing)) {}
        VectorCanvas vector;
        std::unique_ptr<PictureMap> map;
        SurfacePen Pen;
        struct Place {
            std::size_t curve;
            Branch branch;
            bool hidden;
            VectorPoint at;
        };
        std::vector<Place> places;
        std::size_t curves = 0;

        void beginCurve(Curve curve) {
            vector.Pen = Pen;
            vector.beginCurve(curve);
            ++curves;
        }
        void SetPixel(std::int64_t, std::int64_t, Rgb) {}
        void sample(Branch branch, double x, double y, double z, Rgb colour) {
            vector.sample(branch, x, y, z, colour);
            places.push_back({curves - 1, branch, false, map->place({x, y, z})});
        }
        void hiddenSample(Branch branch, double x, double y, double z, Rgb colour) {
            vector.hiddenSample(branch, x, y, z, colour);
            places.push_back({curves - 1, branch, true, map->place({x, y, z})});
        }
        void MoveTo(std::int64_t column, std::int64_t row) { vector.MoveTo(column, row); }
        void LineTo(std::int64_t column, std::int64_t row) {
            vector.Pen = Pen;
            vector.LineTo(column, row);
        }
        void hiddenLine(std::int64_t c0, std::int64_t r0, std::int64_t c1, std::int64_t r1) {
            vector.hiddenLine(c0, r0, c1, r1);
        }
        void TextOut(std::int64_t column, std::int64_t row, std::string_view text) {
            vector.TextOut(column, row, text);
        }
    };
    testing::BoxText boxText;
    Drawing drawing = defaults({true, true, false});
    drawing.options.view = {ViewAngles{-60, 30}, true};
    Recorder recorder(drawing, boxText);
    paintSurface(recorder, drawing.parameters, drawing.frame, drawing.options);
    const VectorPicture picture = recorder.vector.finish();
    ASSERT_EQ(picture.curves.size(), recorder.curves);

    // Samples come in order along their branches: the path that took the branch's last one is
    // tried first, the others only when it is not near.
    std::size_t hiddenSamples = 0, strays = 0;
    std::map<std::pair<std::size_t, bool>, std::vector<PathDistance>> paths;
    std::map<std::tuple<std::size_t, bool, Branch>, std::size_t> last;
    for (const auto& place : recorder.places) {
        const auto kind = std::make_pair(place.curve, place.hidden);
        auto& candidates = paths[kind];
        if (candidates.empty()) {
            const VectorCurve& curve = picture.curves[place.curve];
            for (const VectorPath& path : place.hidden ? curve.hidden : curve.branches)
                candidates.emplace_back(path);
        }
        std::size_t& tried = last[{place.curve, place.hidden, place.branch}];
        bool near = !candidates.empty() && candidates[tried].to(place.at, 0.05) <= 0.05;
        for (std::size_t k = 0; k < candidates.size() && !near; ++k) {
            if (candidates[k].to(place.at, 0.05) <= 0.05)
                near = true, tried = k;
        }
        strays += !near;
        hiddenSamples += place.hidden;
    }
    EXPECT_EQ(strays, 0u);
    EXPECT_GT(hiddenSamples, 10000u);
    const auto hiding = std::count_if(picture.curves.begin(), picture.curves.end(),
                                      [](const VectorCurve& curve) { return !curve.hidden.empty(); });
    EXPECT_GT(hiding, 20);
    // the lines of z = z0 partly behind the surface from here, in stretches of lines
    EXPECT_FALSE(picture.curves[41].hidden.empty());
    EXPECT_EQ(picture.curves[41].curve.family, Family::Z0Line);

    const std::string screen = svgDocument(picture);
    EXPECT_EQ(count(screen, "за поверхностью"), 0u);
    EXPECT_EQ(count(screen, "stroke-dasharray"), 0u);
    const std::string paper = svgDocument(picture, printSheet(drawing, '.'));
    EXPECT_EQ(count(paper, "за поверхностью</title>"), static_cast<std::size_t>(hiding));
    EXPECT_EQ(count(paper, "stroke-width=\"0.75\" stroke-linecap=\"butt\" stroke-dasharray=\"1.5 2\""),
              static_cast<std::size_t>(hiding));
}

TEST(VectorPicture, FarAxesRaiseAsOnScreen) {
    testing::BoxText boxText;
    Drawing drawing = defaults({true, true, false});
    drawing.parameters.Y0 = 1e20;
    EXPECT_THROW(vectorPicture(drawing, boxText), InvalidFloatingPointOperation);
}

} // namespace
} // namespace saddleplot
