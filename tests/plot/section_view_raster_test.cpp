// The section's view in pixels: the curve's pixels on the conic, dashes where the view says,
// axes, ticks and marks where they stand, the letters' boxes where the labels say, and numbers
// far beyond the view painting nothing and costing nothing.
#include "section_view_checks.h"
#include "section_view_raster.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::BoxText;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// A point of a path every quarter pixel or so, with the arc length up to it.
struct PathSample {
    VectorPoint at;
    double along = 0;
};

std::vector<PathSample> samples(const VectorPath& path) {
    std::vector<PathSample> out{{path.start, 0}};
    VectorPoint from = path.start;
    for (const PathSegment& segment : path.segments) {
        constexpr int kSteps = 2048;
        for (int k = 1; k <= kSteps; ++k) {
            const VectorPoint p = pointOnSegment(from, segment, double(k) / kSteps);
            out.push_back(
                {p, out.back().along + std::hypot(p.x - out.back().at.x, p.y - out.back().at.y)});
        }
        from = segment.end();
    }
    return out;
}

bool hasColour(const ViewRaster& raster, double column, double row, Rgb colour) {
    return column >= 0 && column < raster.width && row >= 0 && row < raster.height &&
           raster.pixel(int(column), int(row)) == colour;
}

// Whether the pixel holding the point, or one of its eight neighbours, has the colour.
bool colourNear(const ViewRaster& raster, VectorPoint point, Rgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (hasColour(raster, std::floor(point.x) + dx, std::floor(point.y) + dy, colour))
                return true;
    return false;
}

double distance(VectorPoint a, VectorPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToSegment(VectorPoint p, VectorPoint a, VectorPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

bool nearMark(const SectionView& view, VectorPoint point) {
    for (const ViewMark& mark : view.marks)
        if (distance(point, mark.at) < kMarkRadius + 2)
            return true;
    return false;
}

// A solid path has no gap: where it crosses the middle of a column running across, that column
// holds a pixel of its colour within a row of the crossing; where it crosses the middle of a
// row running up, that row within a column; running aslant, a pixel is within one of the
// crossing either way. The path's last pixel, like the picture's lines' last, is left out.
template <class Skip>
void expectNoGap(const ViewRaster& raster, const VectorPath& path, Rgb colour, Skip skip) {
    const std::vector<PathSample> points = samples(path);
    const auto paintedNear = [&](double column, double row, int columns, int rows) {
        for (int d = -rows; d <= rows; ++d)
            for (int e = -columns; e <= columns; ++e)
                if (hasColour(raster, column + e, row + d, colour))
                    return true;
        return false;
    };
    for (std::size_t k = 1; k < points.size(); ++k) {
        const VectorPoint p = points[k].at, q = points[k - 1].at;
        if (skip(p) || points.back().along - points[k].along < 1)
            continue;
        const double dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
        const bool across = dx > 1.2 * dy, up = dy > 1.2 * dx;
        // the middle of a column or a row between q and p, if one is
        const double column = std::floor(std::max(p.x, q.x) - 0.5);
        if (column + 0.5 >= std::min(p.x, q.x) && column + 0.5 < std::max(p.x, q.x) && !up) {
            ASSERT_TRUE(paintedNear(column, std::floor(p.y), across ? 0 : 1, 1))
                << "column " << column << " at " << p.x << ", " << p.y;
        }
        const double row = std::floor(std::max(p.y, q.y) - 0.5);
        if (row + 0.5 >= std::min(p.y, q.y) && row + 0.5 < std::max(p.y, q.y) && !across) {
            ASSERT_TRUE(paintedNear(std::floor(p.x), row, 1, up ? 0 : 1))
                << "row " << row << " at " << p.x << ", " << p.y;
        }
    }
}

struct ViewCase {
    const char* name;
    PlotParameters parameters;
    SectionPlane plane;
    double at; // as a fraction of the family's range: -1 its start, 1 its end
};

const ViewCase kViews[] = {
    {"defaults, x through the saddle", testing::plotParameters(), SectionPlane::X, 0},
    {"defaults, y at the range's end", testing::plotParameters(), SectionPlane::Y, 1},
    {"defaults, z above the saddle", testing::plotParameters(), SectionPlane::Z, 0.5},
    {"defaults, z at the saddle: the pair of lines", testing::plotParameters(), SectionPlane::Z, 0},
    {"shifted, z below the saddle", shiftedParameters(), SectionPlane::Z, -0.6},
    {"shifted, x beyond the drawn region", shiftedParameters(), SectionPlane::X, 1.4},
    {"shifted, y off the middle", shiftedParameters(), SectionPlane::Y, -0.3},
};

double planeAt(const Drawing& drawing, const ViewCase& c) {
    const PlaneRange range = planeRange(drawing, c.plane);
    return c.at < 0 ? -c.at * range.from : c.at * range.to;
}

// A case's view, and that view in pixels with the stand-in letters.
struct RasterCase {
    SectionView view;
    ViewRaster raster;
};
RasterCase rasterOf(const ViewCase& c, char separator) {
    const BoxText boxText;
    const Drawing drawing = drawingOf(c.parameters);
    SectionView view = sectionView(drawing, c.plane, planeAt(drawing, c), kSectionViewWidth,
                                   kSectionViewHeight, separator);
    ViewRaster raster = rasterizeSectionView(view, boxText);
    return {std::move(view), std::move(raster)};
}

TEST(SectionViewRaster, CurvePixelsLieOnTheConicAndFollowItWithoutGaps) {
    const BoxText boxText;
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = drawingOf(c.parameters);
        const double at = planeAt(drawing, c);
        const SectionView view =
            sectionView(drawing, c.plane, at, kSectionViewWidth, kSectionViewHeight, '.');
        const ViewRaster raster = rasterizeSectionView(view, boxText);
        ASSERT_EQ(raster.width, kSectionViewWidth);
        ASSERT_EQ(raster.height, kSectionViewHeight);
        ASSERT_EQ(raster.pixels.size(), std::size_t(kSectionViewWidth) * kSectionViewHeight);
        const ReadBack read = checkAxes(view);
        const Saddle saddle = Saddle::of(c.parameters);
        const double value = sectionAt(saddle, c.plane, at).value();

        // Each pixel's centre within half a pixel of the flattened path, which keeps within a
        // sixteenth of a pixel of its Bézier, which keeps within 0.05 of the conic.
        int curvePixels = 0;
        double farthest = 0;
        for (int row = 0; row < raster.height; ++row)
            for (int column = 0; column < raster.width; ++column)
                if (raster.pixel(column, row) == view_colours::kCurve) {
                    ++curvePixels;
                    farthest = std::max(
                        farthest, pixelsFromConic(saddle, c.plane, value, read.u(column + 0.5),
                                                  read.w(row + 0.5), read));
                }
        EXPECT_GT(curvePixels, 100);
        EXPECT_LE(farthest, 0.5 + 1.0 / 16 + 0.05);

        for (const VectorPath& path : view.solid)
            expectNoGap(raster, path, view_colours::kCurve,
                        [&](VectorPoint p) { return nearMark(view, p); });
    }
}

// Béziers alone, in a view of nothing else: each pixel's centre within half a pixel and the
// flattening's sixteenth of the curve, and no gap along it. Among them a cubic whose control
// points all lie on one line but run out beyond its ends, which a flatness measured from the
// line through the ends would draw as that short chord alone.
TEST(SectionViewRaster, BeziersAreFollowedWithinHalfAPixel) {
    using Kind = PathSegment::Kind;
    const struct {
        const char* name;
        VectorPath path;
    } cases[] = {
        {"a quadratic arc", {{10, 70}, {{Kind::Quadratic, {{{60, -40}, {110, 70}, {}}}}}}},
        {"a cubic that turns sharply",
         {{10, 10}, {{Kind::Cubic, {{{120, 75}, {0, 75}, {110, 10}}}}}}},
        {"a cubic along one line, beyond its ends",
         {{20, 40.5}, {{Kind::Cubic, {{{100, 40.5}, {-60, 40.5}, {30, 40.5}}}}}}},
        {"a cubic and a line after it",
         {{5, 5},
          {{Kind::Cubic, {{{40, 5}, {60, 75}, {100, 75}}}}, {Kind::Line, {{{110, 5}, {}, {}}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionView view;
        view.width = 120;
        view.height = 80;
        view.plotBottomRight = {120, 80}; // all of it plotted
        view.solid = {c.path};
        const ViewRaster raster = rasterizeSectionView(view, BoxText());
        const std::vector<PathSample> points = samples(c.path);
        int painted = 0;
        for (int row = 0; row < raster.height; ++row) {
            for (int column = 0; column < raster.width; ++column) {
                if (raster.pixel(column, row) != view_colours::kCurve)
                    continue;
                ++painted;
                double nearest = INFINITY;
                for (std::size_t k = 1; k < points.size(); ++k)
                    nearest = std::min(nearest, distanceToSegment({column + 0.5, row + 0.5},
                                                                  points[k - 1].at, points[k].at));
                EXPECT_LE(nearest, 0.5 + 1.0 / 16 + 0.01) << column << ", " << row;
            }
        }
        EXPECT_GT(painted, 20);
        expectNoGap(raster, c.path, view_colours::kCurve, [](VectorPoint) { return false; });
    }
}

// Along a dashed path, at each point well inside a dash a pixel of its colour, and at each
// point well inside a gap none; the pattern starts on each path.
void expectDashes(const ViewRaster& raster, const SectionView& view,
                  const std::vector<VectorPath>& paths, Rgb colour, ViewDashes dashes,
                  const std::vector<VectorPath>& crossing) {
    const double period = dashes.on + dashes.off;
    int gaps = 0;
    for (const VectorPath& path : paths) {
        for (const PathSample& sample : samples(path)) {
            if (nearMark(view, sample.at))
                continue;
            bool crossed = false; // where another path passes, its pixels may be there
            for (const VectorPath& other : crossing)
                if (&other != &path && !other.segments.empty() &&
                    distanceToSegment(sample.at, other.start, other.segments.back().end()) < 3)
                    crossed = true;
            const double phase = std::fmod(sample.along, period);
            if (phase > 1 && phase < dashes.on - 1) {
                EXPECT_TRUE(colourNear(raster, sample.at, colour))
                    << "in a dash at " << sample.along;
            } else if (!crossed && phase > dashes.on + 1.5 && phase < period - 1.5) {
                ++gaps;
                EXPECT_FALSE(
                    hasColour(raster, std::floor(sample.at.x), std::floor(sample.at.y), colour))
                    << "in a gap at " << sample.along;
            }
        }
    }
    EXPECT_GT(gaps, 0);
}

TEST(SectionViewRaster, DashesTheCurveBeyondTheDrawnRegionAndTheAsymptotes) {
    int dashedViews = 0, asymptoteViews = 0;
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.name);
        const auto [view, raster] = rasterOf(c, ',');
        if (!view.dashed.empty()) {
            ++dashedViews;
            // where a dashed run ends, the solid one beyond it begins
            expectDashes(raster, view, view.dashed, view_colours::kCurve, kBeyondDashes,
                         view.solid);
        }
        if (!view.asymptotes.empty()) {
            ++asymptoteViews;
            expectDashes(raster, view, view.asymptotes, view_colours::kAsymptote, kAsymptoteDashes,
                         view.asymptotes);
        }
    }
    EXPECT_GE(dashedViews, 3);
    EXPECT_GE(asymptoteViews, 2);
}

TEST(SectionViewRaster, AxesTicksAndMarksInInk) {
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.name);
        const auto [view, raster] = rasterOf(c, '.');
        // The axes one pixel wide just outside the plotted area: along the row under it and
        // the column left of it, meeting at the corner.
        const int left = int(view.plotTopLeft.x), top = int(view.plotTopLeft.y);
        const int right = int(view.plotBottomRight.x), bottom = int(view.plotBottomRight.y);
        const int axisRow = bottom, axisColumn = left - 1;
        for (int column = axisColumn; column < right; ++column) {
            ASSERT_EQ(raster.pixel(column, axisRow), view_colours::kInk) << column;
            if (column > axisColumn) {
                ASSERT_NE(raster.pixel(column, axisRow - 1), view_colours::kInk) << column;
            }
        }
        for (int row = top; row <= axisRow; ++row) {
            ASSERT_EQ(raster.pixel(axisColumn, row), view_colours::kInk) << row;
            if (row < axisRow) {
                ASSERT_NE(raster.pixel(axisColumn + 1, row), view_colours::kInk) << row;
            }
        }
        // Each tick five pixels from the axis's own outward, and no longer.
        for (const ViewTick& tick : view.axes[0].ticks) {
            const int column = int(std::floor(tick.at));
            for (int k = 1; k < 5; ++k)
                EXPECT_EQ(raster.pixel(column, axisRow + k), view_colours::kInk) << tick.label;
            EXPECT_EQ(raster.pixel(column, axisRow + 5), view_colours::kPaper) << tick.label;
        }
        for (const ViewTick& tick : view.axes[1].ticks) {
            const int row = int(std::floor(tick.at));
            for (int k = 1; k < 5; ++k)
                EXPECT_EQ(raster.pixel(axisColumn - k, row), view_colours::kInk) << tick.label;
            EXPECT_EQ(raster.pixel(axisColumn - 5, row), view_colours::kPaper) << tick.label;
        }
        // Each mark a disc of radius 3 around its point.
        for (const ViewMark& mark : view.marks) {
            SCOPED_TRACE(mark.label);
            ASSERT_GT(mark.at.x, left + 8);
            ASSERT_LT(mark.at.y, bottom - 8);
            for (int dy = -5; dy <= 5; ++dy)
                for (int dx = -5; dx <= 5; ++dx) {
                    const double column = std::floor(mark.at.x) + dx;
                    const double row = std::floor(mark.at.y) + dy;
                    const double off = std::hypot(column + 0.5 - mark.at.x, row + 0.5 - mark.at.y);
                    if (off <= 2.9) {
                        EXPECT_EQ(raster.pixel(int(column), int(row)), view_colours::kInk)
                            << dx << ", " << dy;
                    } else if (off >= 3.1) {
                        EXPECT_NE(raster.pixel(int(column), int(row)), view_colours::kInk)
                            << dx << ", " << dy;
                    }
                }
        }
    }
}

// The stand-in's boxes are white with one black pixel at their top-left corner: on a view of
// letters only, the black pixels are exactly the corners, set at the view's letter size.
TEST(SectionViewRaster, SetsEachLabelsBoxByItsBaselineAndAnchor) {
    SectionView view;
    view.width = 120;
    view.height = 60;
    view.look.letterSize = 10;
    view.labels = {
        {{20, 30}, TextAnchor::Start, "ab", {}},
        {{60.4, 30}, TextAnchor::Middle, "abc", {}},    // its middle on 60
        {{110, 50.6}, TextAnchor::End, "abcd", {}},     // its end on 110; baseline 51
        {{-3, 5}, TextAnchor::Start, "abcdef", {}},     // its corner above and left of the view
        {{1e300, 20}, TextAnchor::End, "far", {}},      // beyond any pixel
        {{kNan, 20}, TextAnchor::Start, "nowhere", {}}, // not a number
    };
    const BoxText letters;
    const auto box = [&](const char* text) { return letters.renderSized(text, 10); };
    const int ascent = box("ab").font.ascent;
    const ViewRaster raster = rasterizeSectionView(view, letters);
    ASSERT_EQ(raster.width, 120);
    ASSERT_EQ(raster.height, 60);
    std::vector<std::pair<int, int>> black;
    for (int row = 0; row < raster.height; ++row)
        for (int column = 0; column < raster.width; ++column) {
            const Rgb colour = raster.pixel(column, row);
            if (colour == colors::kBlack)
                black.emplace_back(column, row);
            else
                ASSERT_EQ(colour, view_colours::kPaper) << column << ", " << row;
        }
    EXPECT_EQ(black, (std::vector<std::pair<int, int>>{
                         {20, 30 - ascent},
                         {int(std::floor(60.4 - box("abc").width / 2.0 + 0.5)), 30 - ascent},
                         {110 - box("abcd").width, 51 - ascent}}));
}

// Numbers of the view far beyond its pixels, or none at all: nothing painted there, nothing
// that hangs on a line a thousand billion pixels long, nothing that crashes.
TEST(SectionViewRaster, NumbersOutsideTheDoubleRangeOrTheViewPaintNothing) {
    constexpr double kHuge = 1e300, kInf = std::numeric_limits<double>::infinity();
    const auto line = [](VectorPoint from, VectorPoint to) {
        return VectorPath{from, {{PathSegment::Kind::Line, {to, {}, {}}}}};
    };
    SectionView view;
    view.width = 50;
    view.height = 40;
    view.plotBottomRight = {50, 40};
    view.solid = {line({-kHuge, -kHuge}, {-kHuge, kHuge}), line({kNan, 3}, {7, 3}),
                  line({kInf, 3}, {7, kInf}),
                  VectorPath{{-kHuge, kHuge}, // all of it at y > kHuge / 2
                             {{PathSegment::Kind::Cubic,
                               {{{kHuge, kHuge / 2}, {-kHuge, kHuge}, {kHuge, kHuge / 2}}}}}},
                  VectorPath{{kNan, kNan}, {}}};
    view.dashed = {line({-kHuge, 80}, {kHuge, 80})};
    view.asymptotes = {line({kHuge, -kHuge}, {kHuge, kHuge})};
    view.marks = {{{kHuge, 10}, "far"}, {{kNan, kNan}, "nowhere"}};
    view.axes[0] = {'x', {-kHuge, 100}, {kHuge, 100}, {{kHuge, "1"}}, 1};
    view.axes[1] = {'y', {kNan, 0}, {kNan, 1}, {}, 1};
    const ViewRaster raster = rasterizeSectionView(view, BoxText());
    ASSERT_EQ(raster.pixels.size(), 50u * 40u);
    for (Rgb colour : raster.pixels)
        ASSERT_EQ(colour, view_colours::kPaper);

    // A line across the view from far beyond it paints the row it crosses, and only that.
    view = SectionView{};
    view.width = 50;
    view.height = 40;
    view.plotBottomRight = {50, 40};
    view.solid = {line({-kHuge, 20.5}, {kHuge, 20.5})};
    const ViewRaster across = rasterizeSectionView(view, BoxText());
    for (int row = 0; row < across.height; ++row)
        for (int column = 0; column < across.width; ++column)
            ASSERT_EQ(across.pixel(column, row),
                      row == 20 ? view_colours::kCurve : view_colours::kPaper)
                << column << ", " << row;

    // A view of no size, or of a size beyond any raster, is an empty raster.
    for (double size : {0.0, kNan, kHuge, -5.0}) {
        view.width = view.height = size;
        const ViewRaster empty = rasterizeSectionView(view, BoxText());
        EXPECT_TRUE(empty.pixels.empty()) << size;
    }
}

} // namespace
} // namespace saddleplot
