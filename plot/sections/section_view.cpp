// A section seen face on: the range of a family's planes, the frame its views share (margins,
// scales, ticks), and the view of one section as axes, curve, asymptotes, marks, labels and
// caption, which the painters only paint.
#include "section_view.h"

#include "board_number.h"
#include "plot_errors.h"
#include "section_view_steps.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

using W = WideDouble;

constexpr int kSamples = 512;            // where a branch is told inside or outside, per branch
constexpr int kBoundarySteps = 64;       // halvings that find where it crosses, at least
constexpr int kMostBoundarySteps = 2200; // from one end of the doubles to neighbouring ones
constexpr int kMostChanges = 8; // of the kinds between two samples; four on a side of the vertex
constexpr double kCaptionIndent = 8; // pixels from the view's left edge to the caption's lines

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

// The plane seen face on: its coordinates, relative to the saddle point, to the view's pixels,
// a scale across and one up.
class PlaneMap final : public PictureMap {
public:
    PlaneMap(SectionPlane plane, const PlaneBox& box, VectorPoint topLeft,
             std::array<double, 2> scale)
        : plane_(plane), box_(box), topLeft_(topLeft), scale_(scale) {}

    VectorPoint place(SectionPoint point) const override {
        const auto [u, w] = inPlane(plane_, point);
        return {stored(W(topLeft_.x) + (W(u) - W(box_.uMin)) * W(scale_[0])),
                stored(W(topLeft_.y) + (W(box_.wMax) - W(w)) * W(scale_[1]))};
    }
    VectorPoint displacement(W dx, W dy, W dz) const override {
        const W du = plane_ == SectionPlane::X ? dy : dx;
        const W dw = plane_ == SectionPlane::Z ? dy : dz;
        return {stored(du * W(scale_[0])), stored(-dw * W(scale_[1]))};
    }

private:
    SectionPlane plane_;
    PlaneBox box_;
    VectorPoint topLeft_;
    std::array<double, 2> scale_; // pixels per unit, across and up
};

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

// The texts that do not move with the plane: the axes' names past their ends, the stretch's
// note in the top margin, the ticks' numbers; any that would cover another, a mark or the
// view's edge is left out.
void addFixedLabels(SectionView& view, const SectionFrame& frame, char separator,
                    std::vector<ViewBox>& taken) {
    const double size = view.look.letterSize;
    const ViewBox room{0, 0, view.width, view.height};
    const auto add = [&](ViewLabel label) {
        if (!label.box.within(room) ||
            std::any_of(taken.begin(), taken.end(),
                        [&](const ViewBox& box) { return box.overlaps(label.box); }))
            return;
        taken.push_back(label.box);
        view.labels.push_back(std::move(label));
    };
    const ViewAxis& across = view.axes[0];
    const ViewAxis& up = view.axes[1];
    add(labelAt({up.to.x, up.to.y - kNameGap - kLetterDescent * size}, TextAnchor::Middle,
                std::string(1, up.name), size));
    add(labelAt({across.to.x + kNameGap, across.to.y - kNameGap}, TextAnchor::Start,
                std::string(1, across.name), size));
    if (frame.stretched >= 0) {
        const char axis = view.axes[static_cast<std::size_t>(frame.stretched)].name;
        add(labelAt(
            {view.width - kEdgeGap, up.to.y - kNameGap - kLetterDescent * size}, TextAnchor::End,
            std::string("по оси O") + axis + " масштаб ×" + boardNumber(frame.stretch, separator),
            size));
    }
    for (const ViewAxis& axis : view.axes)
        for (const ViewTick& tick : axis.ticks)
            add(tickLabel(axis, tick, size));
}

// Points along the view's curve, a few on each piece: where a mark's label would rather not
// go. A label may lie over the asymptotes' light dashes.
std::vector<VectorPoint> curvePoints(const SectionView& view) {
    constexpr int kPerPiece = 8;
    std::vector<VectorPoint> points;
    for (const auto* paths : {&view.solid, &view.dashed}) {
        for (const VectorPath& path : *paths) {
            points.push_back(path.start);
            VectorPoint from = path.start;
            for (const PathSegment& segment : path.segments) {
                for (int k = 1; k <= kPerPiece; ++k)
                    points.push_back(pointOnSegment(from, segment, double(k) / kPerPiece));
                from = segment.end();
            }
        }
    }
    return points;
}

// Each mark's coordinates beside it, or out on a leader line; away from the middle first, so
// that two vertices side by side keep their labels apart.
void addMarkLabels(SectionView& view, std::vector<ViewBox>& taken) {
    const ViewBox room{view.plotTopLeft.x + 1, kEdgeGap, view.width - kEdgeGap,
                       view.plotBottomRight.y - 1};
    const double middle = view.plotTopLeft.x / 2 + view.plotBottomRight.x / 2;
    const std::vector<VectorPoint> curve = curvePoints(view);
    for (const ViewMark& mark : view.marks) {
        const auto placed = placeBeside(mark.at, kMarkRadius, mark.label, view.look.letterSize,
                                        mark.at.x < middle, room, taken, view.leaders, curve);
        if (!placed)
            continue; // nowhere free: the caption and the explorer still tell the coordinates
        taken.push_back(placed->label.box);
        view.labels.push_back(placed->label);
        if (placed->leader)
            view.leaders.push_back(*placed->leader);
    }
}

} // namespace

// The branch within the view, cut where it enters or leaves the view or the drawn region; a
// plane beyond the drawn region has all of it beyond. On each side of the vertex (s = 0) the
// branch runs away from it, so there the places it is inside the view, and inside the drawn
// region, are one stretch of s each: the kinds go outside, beyond, inside, beyond, outside,
// some of them missing. A stretch can be far shorter than the samples' spacing (a branch that
// is nearly a line across a view of enormous extent), so one interval between samples may hold
// several changes; each is found in turn, never skipped, lest a run reach far out of the view.
void addBranchRuns(SectionView& view, double sFrom, double sTo,
                   const std::function<Where(double)>& whereAt,
                   const std::function<VectorPath(double, double)>& arc) {
    const auto addRun = [&](double s0, double s1, Where kind) {
        if (kind == Where::Outside)
            return;
        (kind == Where::Inside ? view.solid : view.dashed).push_back(arc(s0, s1));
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

void addLineThrough(SectionView& view, const PlaneBox& box, double centreU, double centreW,
                    double du, double dw, const std::function<VectorPoint(double, double)>& place) {
    double tLow = -INFINITY, tHigh = INFINITY;
    const auto clip = [&](double direction, double low, double high) {
        if (direction == 0)
            return;
        const double a = low / direction, b = high / direction;
        tLow = std::max(tLow, std::min(a, b));
        tHigh = std::min(tHigh, std::max(a, b));
    };
    clip(du, box.uMin - centreU, box.uMax - centreU);
    clip(dw, box.wMin - centreW, box.wMax - centreW);
    if (!(tLow < tHigh))
        return;
    const auto point = [&](double t) { return place(centreU + t * du, centreW + t * dw); };
    view.asymptotes.push_back({point(tLow), {{PathSegment::Kind::Line, {point(tHigh), {}, {}}}}});
}

SectionView viewOnFrame(const SectionFrame& frame, double width, double height, double letterSize) {
    SectionView view;
    view.look.letterSize = letterSize;
    view.width = width;
    view.height = height;
    view.plotTopLeft = {frame.left, frame.top};
    view.plotBottomRight = {width - frame.right, height - frame.bottom};
    view.scale = frame.scale;
    view.axes = frame.axes;
    return view;
}

void layOutLabels(SectionView& view, const SectionFrame& frame, char separator) {
    // The marks' discs first: no text may cover them.
    std::vector<ViewBox> taken;
    for (const ViewMark& mark : view.marks)
        taken.push_back({mark.at.x - kMarkRadius - 1, mark.at.y - kMarkRadius - 1,
                         mark.at.x + kMarkRadius + 1, mark.at.y + kMarkRadius + 1});
    addFixedLabels(view, frame, separator, taken);
    addMarkLabels(view, taken);
}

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
    return {p.Q, drawing.frame.H, finiteOrOverflow(drawing.frame.H - p.Q) / (2.0 * p.NZ)};
}

SectionView sectionView(const Drawing& drawing, SectionPlane plane, double at, double width,
                        double height, char separator, double letterSize) {
    const Saddle saddle = Saddle::of(drawing.parameters);
    const PlaneSection section = sectionAt(saddle, plane, at);
    const SectionFrame frame = sectionFrame(drawing, plane, width, height, letterSize, separator);
    SectionView view = viewOnFrame(frame, width, height, letterSize);
    const PlaneBox& box = frame.box;
    const PlaneMap map(plane, box, view.plotTopLeft, frame.scale);

    // The curve: one branch for a parabola, two for a hyperbola or the pair of lines.
    const PlaneBox region = drawnRegion(drawing, plane);
    const bool overAcross = plane != SectionPlane::Z || branchOverX(section);
    const double sFrom = overAcross ? box.uMin : box.wMin, sTo = overAcross ? box.uMax : box.wMax;
    const bool crosses = crossesRegion(drawing, plane, at);
    for (int side :
         section.kind == SectionKind::Parabola ? std::vector<int>{1} : std::vector<int>{1, -1}) {
        addBranchRuns(
            view, sFrom, sTo,
            [&](double s) {
                const Where place = where(section, side, s, box, region);
                return place == Where::Inside && !crosses ? Where::Beyond : place;
            },
            [&](double s0, double s1) {
                return sectionArc(section, map, branchPoint(section, side, s0),
                                  branchPoint(section, side, s1));
            });
    }

    if (section.kind == SectionKind::Hyperbola) {
        // Along (a, +-b), scaled into the double range whatever the divisors.
        const double larger = std::max(saddle.A, saddle.B);
        const auto place = [&](double u, double w) {
            switch (plane) {
            case SectionPlane::X:
                return map.place({0, u, w});
            case SectionPlane::Y:
                return map.place({u, 0, w});
            case SectionPlane::Z:
                break;
            }
            return map.place({u, w, 0});
        };
        addLineThrough(view, box, 0, 0, saddle.A / larger, saddle.B / larger, place);
        addLineThrough(view, box, 0, 0, saddle.A / larger, -saddle.B / larger, place);
    }

    // Each labelled with its place in the user's coordinates: for a hyperbola its vertices()
    // to the last bit, but where a coordinate is -0 or below the double's normal range.
    const auto names = planeAxes(plane);
    const std::array<double, 2> origin{saddle.coordinate(names[0]), saddle.coordinate(names[1])};
    for (const SectionPoint& point : markedPoints(section)) {
        const auto [u, w] = inPlane(plane, point);
        if (!box.holds(u, w))
            continue;
        const std::array<double, 2> coordinates{(W(origin[0]) + W(u)).stored(),
                                                (W(origin[1]) + W(w)).stored()};
        view.marks.push_back({map.place(point), coordinatesText(coordinates, separator)});
    }
    layOutLabels(view, frame, separator);
    view.planeText = planeText(section, separator);
    view.equation = canonicalText(section, separator);
    return view;
}

std::vector<std::string> captionLines(const std::string& planeText,
                                      const std::vector<std::string>& equation, double width,
                                      double letterSize) {
    std::vector<std::string> lines{"Сечение плоскостью " + planeText};
    lines.insert(lines.end(), equation.begin(), equation.end());
    return wrappedLines(lines, width - 2 * kCaptionIndent, letterSize);
}

double captionHeight(std::size_t lines, double letterSize) {
    return lines == 0 ? 0 : std::ceil(double(lines) * kLineSpacing * letterSize + 2 * kEdgeGap);
}

void putCaptionUnder(SectionView& view, const std::vector<std::string>& lines,
                     std::size_t leastLines) {
    const double size = view.look.letterSize;
    const double top = view.height;
    for (std::size_t k = 0; k < lines.size(); ++k)
        view.labels.push_back(labelAt(
            {kCaptionIndent, top + double(k + 1) * kLineSpacing * size - kLetterDescent * size},
            TextAnchor::Start, lines[k], size));
    view.height = top + captionHeight(std::max(lines.size(), leastLines), size);
}

SectionView savedSectionView(const Drawing& drawing, SectionPlane plane, double at,
                             char separator) {
    SectionView view = sectionView(drawing, plane, at, separator);
    putCaptionUnder(view,
                    captionLines(view.planeText, view.equation, view.width, view.look.letterSize));
    return view;
}

} // namespace saddleplot
