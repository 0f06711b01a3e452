// The section's view in pixels: its paths flattened and stroked one pixel wide with no
// smoothing, dashed along their arc length, its marks as discs and its letters as the edition's
// text boxes. Core, standard C++ only: every edition shows these pixels.
#include "section_view_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace saddleplot {

namespace {

// How far a flattened piece may stray from its Bézier, in pixels: with a pixel's centre at most
// half a pixel off the piece it is painted for, every pixel stays within half a pixel and this
// of the curve.
constexpr double kFlatness = 1.0 / 16;
constexpr int kMostHalvings = 16;        // a Bézier is halved no deeper, whatever its numbers
constexpr double kLargestView = 1 << 14; // pixels a side; a larger view is left empty

// Paints the pixel if it is in the raster; the point may be anywhere, even not finite.
void setPixel(ViewRaster& raster, double column, double row, Rgb colour) {
    if (column >= 0 && column < raster.width && row >= 0 && row < raster.height)
        raster.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(raster.width) +
                      static_cast<std::size_t>(column)] = colour;
}

// The pixels a stroke may paint: all of the raster, or only the plotted area's, so that a curve
// ending on its edge never paints the row or column of an axis.
struct PixelRange {
    double left = -INFINITY, top = -INFINITY, right = INFINITY, bottom = INFINITY; // excluded
    bool holds(double column, double row) const {
        return column >= left && column < right && row >= top && row < bottom;
    }
};

// A polyline drawn one pixel wide: along the major axis of each piece, the pixel whose centre
// lines up with the piece's point there. Each piece paints the centres from its start up to
// its end, the end left to the next piece, so pieces meet with no gap and no pixel twice, and a
// line along pixel centres has the same length whichever way it runs.
class Stroke {
public:
    Stroke(ViewRaster& raster, Rgb colour, std::optional<ViewDashes> dashes, PixelRange within = {})
        : raster_(raster), colour_(colour), dashes_(dashes), within_(within) {}

    void moveTo(VectorPoint point) {
        at_ = point;
        travelled_ = 0; // each path starts its dashes afresh, as SVG's do
    }
    void lineTo(VectorPoint to) {
        const VectorPoint from = at_;
        at_ = to;
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        if (!std::isfinite(length) || length == 0)
            return;
        const bool columnMajor = std::fabs(dx) >= std::fabs(dy);
        const double m0 = columnMajor ? from.x : from.y, m1 = columnMajor ? to.x : to.y;
        const double n0 = columnMajor ? from.y : from.x, n1 = columnMajor ? to.y : to.x;
        const double extent = columnMajor ? raster_.width : raster_.height;
        // Whole numbers k with k + 1/2 from m0 up to m1 or down to it, m1 left out; only those
        // inside the raster, so a piece far longer than the view costs no more than the view.
        const bool up = m1 > m0;
        const double first = std::max(up ? std::ceil(m0 - 0.5) : std::floor(m1 - 0.5) + 1, 0.0);
        const double last =
            std::min(up ? std::ceil(m1 - 0.5) - 1 : std::floor(m0 - 0.5), extent - 1);
        for (double k = first; k <= last; ++k) {
            const double t = (k + 0.5 - m0) / (m1 - m0);
            if (dashes_) {
                const double along = std::fmod(travelled_ + t * length, dashes_->on + dashes_->off);
                if (along >= dashes_->on)
                    continue;
            }
            const double minor = std::floor(n0 + t * (n1 - n0));
            const double column = columnMajor ? k : minor, row = columnMajor ? minor : k;
            if (within_.holds(column, row))
                setPixel(raster_, column, row, colour_);
        }
        travelled_ += length;
    }

private:
    ViewRaster& raster_;
    Rgb colour_;
    std::optional<ViewDashes> dashes_;
    PixelRange within_;
    VectorPoint at_;
    double travelled_ = 0; // arc length from the path's start to at_
};

VectorPoint middle(VectorPoint a, VectorPoint b) {
    return {a.x / 2 + b.x / 2, a.y / 2 + b.y / 2};
}

// How far a control point lies from the chord between the ends: from the segment, not the line
// through it, so that a curve that runs out beyond an end is halved too.
double offChord(VectorPoint point, VectorPoint start, VectorPoint end) {
    const double cx = end.x - start.x, cy = end.y - start.y;
    const double px = point.x - start.x, py = point.y - start.y;
    const double squared = cx * cx + cy * cy;
    const double t = squared == 0 ? 0 : std::clamp((px * cx + py * cy) / squared, 0.0, 1.0);
    return std::hypot(px - t * cx, py - t * cy);
}

// The Bézier with these control points (3 or 4), halved until its control points lie within
// kFlatness of their chord, which bounds the curve's distance from it too.
template <std::size_t N>
void flatten(Stroke& stroke, const std::array<VectorPoint, N>& p, int halvings) {
    double off = 0;
    for (std::size_t i = 1; i + 1 < N; ++i)
        off = std::max(off, offChord(p[i], p[0], p[N - 1]));
    if (!(off > kFlatness) || halvings == kMostHalvings) { // a number not finite stops too
        stroke.lineTo(p[N - 1]);
        return;
    }
    // de Casteljau at t = 1/2: the rows of midpoints give both halves' control points.
    std::array<VectorPoint, N> left, right;
    std::array<VectorPoint, N> row = p;
    for (std::size_t level = 0; level < N; ++level) {
        left[level] = row[0];
        right[N - 1 - level] = row[N - 1 - level];
        for (std::size_t i = 0; i + 1 < N - level; ++i)
            row[i] = middle(row[i], row[i + 1]);
    }
    flatten(stroke, left, halvings + 1);
    flatten(stroke, right, halvings + 1);
}

void strokePaths(ViewRaster& raster, const std::vector<VectorPath>& paths, Rgb colour,
                 std::optional<ViewDashes> dashes, PixelRange within) {
    Stroke stroke(raster, colour, dashes, within);
    for (const VectorPath& path : paths) {
        stroke.moveTo(path.start);
        const double column = std::floor(path.start.x), row = std::floor(path.start.y);
        if (path.segments.empty() && within.holds(column, row)) // a dot
            setPixel(raster, column, row, colour);
        VectorPoint from = path.start;
        for (const PathSegment& segment : path.segments) {
            switch (segment.kind) {
            case PathSegment::Kind::Line:
                stroke.lineTo(segment.end());
                break;
            case PathSegment::Kind::Quadratic:
                flatten(stroke, std::array{from, segment.points[0], segment.points[1]}, 0);
                break;
            case PathSegment::Kind::Cubic:
                flatten(stroke,
                        std::array{from, segment.points[0], segment.points[1], segment.points[2]},
                        0);
                break;
            }
            from = segment.end();
        }
    }
}

void strokeLine(ViewRaster& raster, VectorPoint from, VectorPoint to, Rgb colour) {
    Stroke stroke(raster, colour, std::nullopt);
    stroke.moveTo(from);
    stroke.lineTo(to);
}

// The pixels whose centres lie within the radius of the point.
void fillDisc(ViewRaster& raster, VectorPoint centre, double radius, Rgb colour) {
    const double left = std::max(std::floor(centre.x - radius), 0.0);
    const double right = std::min(std::ceil(centre.x + radius), raster.width - 1.0);
    const double top = std::max(std::floor(centre.y - radius), 0.0);
    const double bottom = std::min(std::ceil(centre.y + radius), raster.height - 1.0);
    for (double row = top; row <= bottom; ++row)
        for (double column = left; column <= right; ++column)
            if (std::hypot(column + 0.5 - centre.x, row + 0.5 - centre.y) <= radius)
                setPixel(raster, column, row, colour);
}

// The text set at the view's letter size with its baseline through the label's point, standing
// on it by its anchor: within the label's box, which is estimated generously.
void setLabel(ViewRaster& raster, const ViewLabel& label, double letterSize,
              const TextRenderer& textRenderer) {
    const TextImage text = textRenderer.renderSized(label.text, letterSize);
    const double shift = static_cast<int>(label.anchor) * (text.width / 2.0); // 0, 1/2, all
    const double left = std::floor(label.at.x - shift + 0.5);
    const double top = std::floor(label.at.y + 0.5) - text.font.ascent;
    if (!std::isfinite(left) || !std::isfinite(top))
        return;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            setPixel(
                raster, left + x, top + y,
                text.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(text.width) +
                            static_cast<std::size_t>(x)]);
}

} // namespace

ViewRaster rasterizeSectionView(const SectionView& view, const TextRenderer& textRenderer) {
    ViewRaster result;
    if (!(view.width >= 0 && view.width <= kLargestView && view.height >= 0 &&
          view.height <= kLargestView))
        return result;
    result.width = static_cast<int>(std::lround(view.width));
    result.height = static_cast<int>(std::lround(view.height));
    result.pixels.assign(static_cast<std::size_t>(result.width) *
                             static_cast<std::size_t>(result.height),
                         view_colours::kPaper);
    // The letters first, on their white boxes: a line that crosses a box stays whole, so the
    // editions' pixels differ only where their letters do.
    for (const ViewLabel& label : view.labels)
        setLabel(result, label, view.look.letterSize, textRenderer);
    for (const ViewAxis& axis : view.axes) {
        strokeLine(result, axis.from, axis.to, view_colours::kInk);
        for (const ViewTick& tick : axis.ticks) {
            const auto [from, to] = tickLine(axis, tick);
            strokeLine(result, from, to, view_colours::kInk);
        }
    }
    for (const auto& [from, to] : view.leaders)
        strokeLine(result, from, to, view_colours::kInk);
    const PixelRange plotted{std::floor(view.plotTopLeft.x), std::floor(view.plotTopLeft.y),
                             std::ceil(view.plotBottomRight.x), std::ceil(view.plotBottomRight.y)};
    strokePaths(result, view.asymptotes, view_colours::kAsymptote, kAsymptoteDashes, plotted);
    strokePaths(result, view.dashed, view_colours::kCurve, kBeyondDashes, plotted);
    strokePaths(result, view.solid, view_colours::kCurve, std::nullopt, plotted);
    for (const ViewMark& mark : view.marks)
        fillDisc(result, mark.at, kMarkRadius, view_colours::kInk);
    return result;
}

} // namespace saddleplot
