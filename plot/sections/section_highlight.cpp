// The explorer's plane lit over the picture: its section by the very body of the pass that
// draws that family, run for the one plane on a canvas that only collects pixels, and the
// plane's cut of the drawn region's box. Core, standard C++ only.
#include "section_highlight.h"

#include "cutting_plane_view.h"
#include "drawing_passes.h"
#include "plot_errors.h"
#include "raster_line.h"
#include "section_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace saddleplot {

namespace {

// Gathers the distinct pixels of the picture that the passes paint or draw lines through, in
// the order they first come; colours and curves do not matter here.
class PixelSet {
public:
    SurfacePen Pen;
    std::vector<Pixel> pixels;

    void beginCurve(Curve) {}
    void SetPixel(std::int64_t column, std::int64_t row, Rgb) {
        if (column < 0 || column >= kPlotSize || row < 0 || row >= kPlotSize)
            return;
        const auto at = static_cast<std::size_t>(row * kPlotSize + column);
        std::uint64_t& word = seen_[at / 64];
        const std::uint64_t bit = std::uint64_t{1} << (at % 64);
        if (word & bit)
            return;
        word |= bit;
        pixels.push_back({column, row});
    }
    void MoveTo(std::int64_t column, std::int64_t row) { pen_ = {column, row}; }
    void LineTo(std::int64_t column, std::int64_t row) {
        forEachLinePixel(pen_.column, pen_.row, column, row, kPlotSize,
                         [this](std::int64_t c, std::int64_t r) { SetPixel(c, r, Pen.Color); });
        MoveTo(column, row);
    }
    // A plane's section has no letters; only the axes write any.
    void TextOut(std::int64_t, std::int64_t, std::string_view) {}

private:
    std::vector<std::uint64_t> seen_ =
        std::vector<std::uint64_t>((kPlotSize * kPlotSize + 63) / 64);
    Pixel pen_{0, 0};
};

// The family whose pass draws the plane's section, and so whose colour it has.
Family familyOf(SectionPlane plane, double at) {
    switch (plane) {
    case SectionPlane::X:
        return Family::XSection;
    case SectionPlane::Y:
        return Family::Parabola;
    case SectionPlane::Z:
        break;
    }
    return at == 0 ? Family::Z0Line : at < 0 ? Family::LevelBelow : Family::LevelAbove;
}

// The section as the passes sample it, in the view and on the number type N the picture was
// drawn in.
template <class N, class View>
void sampleSection(PixelSet& canvas, const Drawing& drawing, const View& view, SectionPlane plane,
                   double at) {
    const PlotParameters& p = drawing.parameters;
    const Rgb colour = familyColour(drawing.options, familyOf(plane, at));
    switch (plane) {
    case SectionPlane::X:
        passes::sectionAcrossOxAt<N>(canvas, p, view, at, colour);
        return;
    case SectionPlane::Y:
        passes::parabolaAcrossOyAt<N>(canvas, p, view, at, colour);
        return;
    case SectionPlane::Z:
        break;
    }
    if (at < 0)
        passes::levelBelowAt<N>(canvas, p, view, at, colour);
    else if (at > 0)
        passes::levelAboveAt<N>(canvas, p, view, at, colour);
    else
        passes::linesOfSaddleLevel(canvas, p, view, colour);
}

// The corners of the plane's cut of the box |x| <= |P|, |y| <= V, Q <= z <= H, in order
// around the rectangle.
std::array<SectionPoint, 4> outlineCorners(const Drawing& drawing, SectionPlane plane, double at) {
    const double P = std::fabs(drawing.parameters.P), Q = drawing.parameters.Q;
    const double V = drawing.frame.V, H = drawing.frame.H;
    switch (plane) {
    case SectionPlane::X:
        return {{{at, -V, Q}, {at, V, Q}, {at, V, H}, {at, -V, H}}};
    case SectionPlane::Y:
        return {{{-P, at, Q}, {P, at, Q}, {P, at, H}, {-P, at, H}}};
    case SectionPlane::Z:
        break;
    }
    return {{{-P, -V, at}, {P, -V, at}, {P, V, at}, {-P, V, at}}};
}

PlaneHighlight lit(const Drawing& drawing, SectionPlane plane, double at) {
    PlaneHighlight highlight;
    // The slider's own range is the drawn region's extent across the plane.
    const PlaneRange range = planeRange(drawing, plane);
    if (!(at >= range.from && at <= range.to))
        return highlight;
    highlight.colour = highlightColourOver(familyColour(drawing.options, familyOf(plane, at)));

    PixelSet section;
    std::array<Pixel, 4> corners;
    const std::array<SectionPoint, 4> box = outlineCorners(drawing, plane, at);
    onDrawingView(
        drawing.parameters, drawing.frame, drawing.options.view, [&]<class N>(const auto& view) {
            sampleSection<N>(section, drawing, view, plane, at);
            // the outline is no curve of the surface: nothing hides it
            for (std::size_t k = 0; k < corners.size(); ++k)
                corners[k] = seenIn(view).template pixel<WideDouble>(box[k].x, box[k].y, box[k].z);
        });
    highlight.section = std::move(section.pixels);

    PixelSet outline;
    outline.MoveTo(corners[3].column, corners[3].row);
    for (const Pixel& corner : corners)
        outline.LineTo(corner.column, corner.row);
    highlight.outline = std::move(outline.pixels);
    return highlight;
}

// Where the plane crosses the edges of the drawn region's box, relative to the saddle point, in
// order around the polygon they make.
std::vector<SectionPoint> cutOfRegion(const Drawing& drawing, const GeneralSection& section) {
    const Saddle& s = section.saddle;
    const CuttingPlane& p = section.plane;
    const double P = std::fabs(drawing.parameters.P), V = drawing.frame.V;
    const std::array<double, 2> xs{-P, P}, ys{-V, V}, zs{drawing.parameters.Q, drawing.frame.H};
    // A·x + B·y + C·z − D' along an edge, D' the plane's D from the saddle point.
    const double offset = p.D - p.A * s.X0 - p.B * s.Y0 - p.C * s.Z0;
    const auto value = [&](const SectionPoint& q) {
        return p.A * q.x + p.B * q.y + p.C * q.z - offset;
    };
    std::vector<SectionPoint> points;
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 4; ++k) {
            const auto end = [&](int e) {
                const std::array<std::size_t, 3> i{std::size_t(k & 1), std::size_t(k >> 1),
                                                   std::size_t(e)};
                const std::array<std::size_t, 3> pick = axis == 0   ? std::array{i[2], i[0], i[1]}
                                                        : axis == 1 ? std::array{i[0], i[2], i[1]}
                                                                    : std::array{i[0], i[1], i[2]};
                return SectionPoint{xs[pick[0]], ys[pick[1]], zs[pick[2]]};
            };
            const SectionPoint a = end(0), b = end(1);
            const double va = value(a), vb = value(b);
            if ((va < 0 && vb < 0) || (va > 0 && vb > 0) || va == vb)
                continue;
            const double t = va / (va - vb);
            points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
        }
    }
    if (points.empty())
        return points;
    SectionPoint middle{};
    for (const SectionPoint& q : points)
        middle = {middle.x + q.x / double(points.size()), middle.y + q.y / double(points.size()),
                  middle.z + q.z / double(points.size())};
    const PlaneFrame& f = section.frame;
    const auto angle = [&](const SectionPoint& q) {
        const double dx = q.x - middle.x, dy = q.y - middle.y, dz = q.z - middle.z;
        return std::atan2(dx * f.v.x + dy * f.v.y + dz * f.v.z,
                          dx * f.u.x + dy * f.u.y + dz * f.u.z);
    };
    std::sort(points.begin(), points.end(), [&](const SectionPoint& one, const SectionPoint& two) {
        return angle(one) < angle(two);
    });
    return points;
}

PlaneHighlight litPlane(const Drawing& drawing, const GeneralSection& section) {
    constexpr int kSamples = 2000; // along each branch, as a level's pass samples its curve
    PlaneHighlight highlight;
    const std::vector<SectionPoint> cut = cutOfRegion(drawing, section);
    if (cut.empty())
        return highlight;
    const Saddle& s = section.saddle;
    const auto runs = sectionInsideRegion(drawing, section, kSamples);
    PixelSet lit, outline;
    onDrawingView(
        drawing.parameters, drawing.frame, drawing.options.view, [&]<class N>(const auto& view) {
            const auto pixelOf = [&](double x, double y, double z) {
                return seenIn(view).template pixel<WideDouble>(x, y, z);
            };
            for (const auto& run : runs) {
                for (std::size_t k = 0; k < run.size(); ++k) {
                    const Pixel at = pixelOf(run[k].x - s.X0, run[k].y - s.Y0, run[k].z - s.Z0);
                    if (k == 0)
                        lit.MoveTo(at.column, at.row);
                    lit.LineTo(at.column, at.row);
                }
            }
            const Pixel last = pixelOf(cut.back().x, cut.back().y, cut.back().z);
            outline.MoveTo(last.column, last.row);
            for (const SectionPoint& corner : cut) {
                const Pixel at = pixelOf(corner.x, corner.y, corner.z);
                outline.LineTo(at.column, at.row);
            }
        });
    highlight.section = std::move(lit.pixels);
    highlight.outline = std::move(outline.pixels);
    return highlight;
}

} // namespace

PlaneHighlight planeHighlight(const Drawing& drawing, const GeneralSection& section) {
    try {
        return litPlane(drawing, section);
    } catch (const PlotError&) {
        return {};
    }
}

PlaneHighlight planeHighlight(const Drawing& drawing, SectionPlane plane, double at) {
    // Every value above lies within the drawn region, which the picture has just been drawn
    // over; should one leave the range of the numbers all the same, the plane is not lit.
    try {
        return lit(drawing, plane, at);
    } catch (const PlotError&) {
        return {};
    }
}

} // namespace saddleplot
