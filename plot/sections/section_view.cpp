// A section seen face on: the range of a family's planes, and the view of one section as
// axes, curve, asymptotes, marks and equation, which the painters only paint.
#include "section_view.h"

#include "plot_errors.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

using W = WideDouble;

// The plotted area inside the view, pixels from its edges: room for the numbers at the left
// and at the bottom.
constexpr double kLeftMargin = 64, kRightMargin = 16, kTopMargin = 16, kBottomMargin = 36;
constexpr double kRoom = 0.08;           // of the drawn region's extent, added on each side
constexpr int kSamples = 512;            // where a branch is told inside or outside, per branch
constexpr int kBoundarySteps = 64;       // halvings that find where it crosses, at least
constexpr int kMostBoundarySteps = 2200; // from one end of the doubles to neighbouring ones
constexpr int kMostChanges = 8;   // of the kinds between two samples; four on a side of the vertex
constexpr int kTicksWanted = 5;   // about this many numbers on an axis
constexpr int kMostTicks = 40;    // more than that and the axis stays bare
constexpr double kTickLength = 5; // pixels

// A rectangle of the plane's own coordinates, relative to the saddle point.
struct PlaneBox {
    double uMin = 0, uMax = 0; // across
    double wMin = 0, wMax = 0; // up
    bool holds(double u, double w) const {
        return u >= uMin && u <= uMax && w >= wMin && w <= wMax;
    }
};

// The plane's coordinates (across, up) of a point relative to the saddle point.
std::array<double, 2> inPlane(SectionPlane plane, SectionPoint point) {
    switch (plane) {
    case SectionPlane::X:
        return {point.y, point.z};
    case SectionPlane::Y:
        return {point.x, point.z};
    case SectionPlane::Z:
        break;
    }
    return {point.x, point.y};
}

double finite(double value) {
    if (!std::isfinite(value))
        throw FloatingPointOverflow();
    return value;
}

// The drawn region of the surface seen in the plane: |x| <= |P|, |y| <= V, Q <= z <= H.
PlaneBox drawnRegion(const Drawing& drawing, SectionPlane plane) {
    const double P = std::fabs(drawing.parameters.P), V = drawing.frame.V;
    const double Q = drawing.parameters.Q, H = drawing.frame.H;
    switch (plane) {
    case SectionPlane::X:
        return {-V, V, Q, H};
    case SectionPlane::Y:
        return {-P, P, Q, H};
    case SectionPlane::Z:
        break;
    }
    return {-P, P, -V, V};
}

// The plane seen face on: its coordinates, relative to the saddle point, to the view's pixels,
// one scale for both so that the section keeps its true shape.
class PlaneMap final : public PictureMap {
public:
    PlaneMap(SectionPlane plane, const PlaneBox& box, VectorPoint topLeft, double scale)
        : plane_(plane), box_(box), topLeft_(topLeft), scale_(scale) {}

    VectorPoint place(SectionPoint point) const override {
        const auto [u, w] = inPlane(plane_, point);
        return {stored(W(topLeft_.x) + (W(u) - W(box_.uMin)) * W(scale_)),
                stored(W(topLeft_.y) + (W(box_.wMax) - W(w)) * W(scale_))};
    }
    VectorPoint displacement(W dx, W dy, W dz) const override {
        const W du = plane_ == SectionPlane::X ? dy : dx;
        const W dw = plane_ == SectionPlane::Z ? dy : dz;
        return {stored(du * W(scale_)), stored(-dw * W(scale_))};
    }

private:
    SectionPlane plane_;
    PlaneBox box_;
    VectorPoint topLeft_;
    double scale_; // pixels per unit
};

// 1, 2 or 5 times a power of ten, near a fifth of the extent.
double roundSpacing(double extent) {
    const double raw = extent / kTicksWanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double leading = raw / power;
    return (leading < 1.5 ? 1 : leading < 3.5 ? 2 : leading < 7.5 ? 5 : 10) * power;
}

// The ticks at the multiples of a round spacing within [origin + low, origin + high] in the
// user's coordinates, placed along the axis by `at` from their place relative to the saddle.
template <class Place>
void addTicks(ViewAxis& axis, double origin, double low, double high, char separator, Place at) {
    const double first = origin + low, last = origin + high;
    if (!std::isfinite(first) || !std::isfinite(last) || !(last > first))
        return;
    axis.spacing = roundSpacing(last - first);
    const double kFirst = std::ceil(first / axis.spacing), kLast = std::floor(last / axis.spacing);
    if (!(kLast - kFirst < kMostTicks))
        return;
    for (double k = kFirst; k <= kLast; ++k) {
        const double value = k * axis.spacing;
        axis.ticks.push_back({at(value - origin), sectionNumber(value, separator)});
    }
}

enum class Where : std::uint8_t { Outside, Beyond, Inside }; // the view; the drawn region

// Where the branch's point over s lies; a point beyond the double range lies outside the view.
Where where(const PlaneSection& section, int side, double s, const PlaneBox& view,
            const PlaneBox& region) {
    try {
        const auto [u, w] = inPlane(section.plane, branchPoint(section, side, s));
        if (!view.holds(u, w))
            return Where::Outside;
        return region.holds(u, w) ? Where::Inside : Where::Beyond;
    } catch (const FloatingPointOverflow&) {
        return Where::Outside;
    }
}

// Whether the plane itself passes through the drawn region: |x| <= |P|, |y| <= V, Q <= z <= H.
bool crossesRegion(const Drawing& drawing, SectionPlane plane, double at) {
    switch (plane) {
    case SectionPlane::X:
        return std::fabs(at) <= std::fabs(drawing.parameters.P);
    case SectionPlane::Y:
        return std::fabs(at) <= drawing.frame.V;
    case SectionPlane::Z:
        break;
    }
    return at >= drawing.parameters.Q && at <= drawing.frame.H;
}

// The branch within the view, cut where it enters or leaves the view or the drawn region; a
// plane beyond the drawn region has all of it beyond. On each side of the vertex (s = 0) the
// branch runs away from it, so there the places it is inside the view, and inside the drawn
// region, are one stretch of s each: the kinds go outside, beyond, inside, beyond, outside,
// some of them missing. A stretch can be far shorter than the samples' spacing (a branch that
// is nearly a line across a view of enormous extent), so one interval between samples may hold
// several changes; each is found in turn, never skipped, lest a run reach far out of the view.
void addBranch(SectionView& view, const PlaneSection& section, const PictureMap& map, int side,
               double sFrom, double sTo, const PlaneBox& box, const PlaneBox& region,
               bool crosses) {
    const auto whereAt = [&](double s) {
        const Where place = where(section, side, s, box, region);
        return place == Where::Inside && !crosses ? Where::Beyond : place;
    };
    const auto addRun = [&](double s0, double s1, Where kind) {
        if (kind == Where::Outside)
            return;
        const VectorPath path = sectionArc(section, map, branchPoint(section, side, s0),
                                           branchPoint(section, side, s1));
        (kind == Where::Inside ? view.solid : view.dashed).push_back(path);
    };
    double runStart = sFrom;
    Where runKind = whereAt(sFrom);
    double previous = sFrom; // of the run's kind
    const auto sampleAt = [&](double s) {
        Where kind = whereAt(s);
        for (int change = 0; kind != runKind && change < kMostChanges; ++change) {
            // Halved until the two ends are neighbouring doubles: the run's kind at `inside`,
            // not at `outside`.
            double inside = previous, outside = s;
            for (int step = 0; step < kMostBoundarySteps; ++step) {
                double middle = inside + (outside - inside) / 2;
                if (!std::isfinite(middle)) // ends at either end of the double range
                    middle = inside / 2 + outside / 2;
                if (step >= kBoundarySteps && (middle == inside || middle == outside))
                    break;
                (whereAt(middle) == runKind ? inside : outside) = middle;
            }
            addRun(runStart, inside, runKind);
            runStart = previous = outside;
            runKind = whereAt(outside);
            kind = whereAt(s);
        }
        previous = s;
    };
    for (int k = 1; k <= kSamples; ++k) {
        const double s = k == kSamples ? sTo : sFrom + (sTo - sFrom) * k / kSamples;
        if ((previous < 0 && s > 0) || (previous > 0 && s < 0))
            sampleAt(0); // the vertex, where the branch turns back
        sampleAt(s);
    }
    addRun(runStart, sTo, runKind);
}

// The part of the line through the centre along (du, dw) inside the box, as a path.
void addLineThroughCentre(std::vector<VectorPath>& out, const PictureMap& map, SectionPlane plane,
                          const PlaneBox& box, double du, double dw) {
    double tLow = -INFINITY, tHigh = INFINITY;
    const auto clip = [&](double direction, double low, double high) {
        if (direction == 0)
            return;
        const double a = low / direction, b = high / direction;
        tLow = std::max(tLow, std::min(a, b));
        tHigh = std::min(tHigh, std::max(a, b));
    };
    clip(du, box.uMin, box.uMax);
    clip(dw, box.wMin, box.wMax);
    if (!(tLow < tHigh))
        return;
    const auto point = [&](double t) {
        const double u = t * du, w = t * dw;
        switch (plane) {
        case SectionPlane::X:
            return SectionPoint{0, u, w};
        case SectionPlane::Y:
            return SectionPoint{u, 0, w};
        case SectionPlane::Z:
            break;
        }
        return SectionPoint{u, w, 0};
    };
    out.push_back(
        {map.place(point(tLow)), {{PathSegment::Kind::Line, {map.place(point(tHigh)), {}, {}}}}});
}

// The texts beside what they name: a tick's number under it or left of it, an axis's name at
// its end, a mark's coordinates above the disc, beside it on the side away from the middle.
void addLabels(SectionView& view) {
    constexpr double kUnderTick = 18, kLeftOfTick = 8, kBelowMiddle = 4;
    constexpr double kAboveAxis = 6, kRightOfAxis = 8, kOffMark = 6;
    static_assert(kLeftOfTick > kTickLength && kUnderTick > kTickLength);
    for (const ViewAxis& axis : view.axes) {
        const bool across = axis.from.y == axis.to.y;
        for (const ViewTick& tick : axis.ticks) {
            view.labels.push_back(
                across
                    ? ViewLabel{{tick.at, axis.from.y + kUnderTick}, TextAnchor::Middle, tick.label}
                    : ViewLabel{{axis.from.x - kLeftOfTick, tick.at + kBelowMiddle},
                                TextAnchor::End,
                                tick.label});
        }
        view.labels.push_back(across
                                  ? ViewLabel{{axis.to.x, axis.to.y - kAboveAxis},
                                              TextAnchor::End,
                                              std::string(1, axis.name)}
                                  : ViewLabel{{axis.to.x + kRightOfAxis, axis.to.y + kBelowMiddle},
                                              TextAnchor::Start,
                                              std::string(1, axis.name)});
    }
    // Away from the middle, so that two vertices side by side keep their labels apart.
    const double middle = view.plotTopLeft.x / 2 + view.plotBottomRight.x / 2;
    for (const ViewMark& mark : view.marks) {
        const bool left = mark.at.x < middle;
        view.labels.push_back(
            {{left ? mark.at.x - kOffMark : mark.at.x + kOffMark, mark.at.y - kOffMark},
             left ? TextAnchor::End : TextAnchor::Start,
             mark.label});
    }
}

// The points the view marks, relative to the saddle point: a hyperbola's vertices, the centre
// of the pair of lines, and a parabola's vertex where its arc passes.
std::vector<SectionPoint> markedPoints(const PlaneSection& section) {
    switch (section.kind) {
    case SectionKind::Parabola:
        return {branchPoint(section, 1, 0)};
    case SectionKind::LinePair:
        return {{0, 0, section.at}};
    case SectionKind::Hyperbola:
        break;
    }
    const double real = section.hyperbola.realSemiAxis().stored();
    if (section.hyperbola.realAxis() == 'x')
        return {{-real, 0, section.at}, {real, 0, section.at}};
    return {{0, -real, section.at}, {0, real, section.at}};
}

} // namespace

PlaneRange planeRange(const Drawing& drawing, SectionPlane plane) {
    const PlotParameters& p = drawing.parameters;
    switch (plane) {
    case SectionPlane::X:
        return {-std::fabs(p.P), std::fabs(p.P), std::fabs(p.P) / p.NX};
    case SectionPlane::Y:
        return {-drawing.frame.V, drawing.frame.V, drawing.frame.V / p.NX};
    case SectionPlane::Z:
        break;
    }
    return {p.Q, drawing.frame.H, finite(drawing.frame.H - p.Q) / (2.0 * p.NZ)};
}

std::array<VectorPoint, 2> tickLine(const ViewAxis& axis, const ViewTick& tick) {
    if (axis.from.y == axis.to.y)
        return {VectorPoint{tick.at, axis.from.y}, VectorPoint{tick.at, axis.from.y + kTickLength}};
    return {VectorPoint{axis.from.x, tick.at}, VectorPoint{axis.from.x - kTickLength, tick.at}};
}

std::array<char, 2> planeAxes(SectionPlane plane) {
    switch (plane) {
    case SectionPlane::X:
        return {'y', 'z'};
    case SectionPlane::Y:
        return {'x', 'z'};
    case SectionPlane::Z:
        break;
    }
    return {'x', 'y'};
}

SectionView sectionView(const Drawing& drawing, SectionPlane plane, double at, double width,
                        double height, char separator) {
    const Saddle saddle = Saddle::of(drawing.parameters);
    const PlaneSection section = sectionAt(saddle, plane, at);
    SectionView view;
    view.width = width;
    view.height = height;
    view.plotTopLeft = {kLeftMargin, kTopMargin};
    view.plotBottomRight = {width - kRightMargin, height - kBottomMargin};
    const double plotWidth = view.plotBottomRight.x - view.plotTopLeft.x;
    const double plotHeight = view.plotBottomRight.y - view.plotTopLeft.y;

    // The drawn region with some room around it, then widened across or up to fill the
    // plotted area at one scale: the same for every plane of the family.
    const PlaneBox region = drawnRegion(drawing, plane);
    const double uExtent = finite(region.uMax - region.uMin);
    const double wExtent = finite(region.wMax - region.wMin);
    const double scale =
        std::min(plotWidth / ((1 + 2 * kRoom) * uExtent), plotHeight / ((1 + 2 * kRoom) * wExtent));
    if (!(scale > 0) || !std::isfinite(scale))
        throw FloatingPointOverflow();
    const double uMiddle = region.uMin / 2 + region.uMax / 2;
    const double wMiddle = region.wMin / 2 + region.wMax / 2;
    const PlaneBox box{uMiddle - plotWidth / scale / 2, uMiddle + plotWidth / scale / 2,
                       wMiddle - plotHeight / scale / 2, wMiddle + plotHeight / scale / 2};
    const PlaneMap map(plane, box, view.plotTopLeft, scale);

    // The axes along the bottom and the left edge, numbered in the user's coordinates.
    const auto names = planeAxes(plane);
    const std::array<double, 2> origin{saddle.coordinate(names[0]), saddle.coordinate(names[1])};
    // They run along the centres of the row under the plotted area and of the column left of
    // it, so that a line one pixel wide is sharp and the curve never covers them.
    const VectorPoint corner{view.plotTopLeft.x - kPixelCentre,
                             view.plotBottomRight.y + kPixelCentre};
    view.axes[0] = {names[0], corner, {view.plotBottomRight.x, corner.y}, {}, 0};
    view.axes[1] = {names[1], corner, {corner.x, view.plotTopLeft.y}, {}, 0};
    addTicks(view.axes[0], origin[0], box.uMin, box.uMax, separator,
             [&](double u) { return view.plotTopLeft.x + (u - box.uMin) * scale; });
    addTicks(view.axes[1], origin[1], box.wMin, box.wMax, separator,
             [&](double w) { return view.plotTopLeft.y + (box.wMax - w) * scale; });

    // The curve: one branch for a parabola, two for a hyperbola or the pair of lines.
    const bool overAcross = plane != SectionPlane::Z || branchOverX(section);
    const double sFrom = overAcross ? box.uMin : box.wMin, sTo = overAcross ? box.uMax : box.wMax;
    for (int side :
         section.kind == SectionKind::Parabola ? std::vector<int>{1} : std::vector<int>{1, -1})
        addBranch(view, section, map, side, sFrom, sTo, box, region,
                  crossesRegion(drawing, plane, at));

    if (section.kind == SectionKind::Hyperbola) {
        // Along (a, +-b), scaled into the double range whatever the divisors.
        const double larger = std::max(saddle.A, saddle.B);
        addLineThroughCentre(view.asymptotes, map, plane, box, saddle.A / larger,
                             saddle.B / larger);
        addLineThroughCentre(view.asymptotes, map, plane, box, saddle.A / larger,
                             -saddle.B / larger);
    }

    // Each labelled with its place in the user's coordinates: for a hyperbola its vertices()
    // to the last bit, but where a coordinate is -0 or below the double's normal range.
    for (const SectionPoint& point : markedPoints(section)) {
        const auto [u, w] = inPlane(plane, point);
        if (!box.holds(u, w))
            continue;
        view.marks.push_back(
            {map.place(point),
             pointText((W(origin[0]) + W(u)).stored(), (W(origin[1]) + W(w)).stored(), separator)});
    }
    addLabels(view);
    view.equation = canonicalText(section, separator);
    return view;
}

} // namespace saddleplot
