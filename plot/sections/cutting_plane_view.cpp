// The view of the section by any plane: its frame over the drawn region's shadow on the plane,
// its conic as branches over one of the plane's coordinates, told inside or beyond the drawn
// region in space, and the section's elements marked. Built by the steps every view shares.
// Core, standard C++ only.
#include "cutting_plane_view.h"

#include "board_text.h"
#include "cutting_plane_text.h"
#include "plot_errors.h"
#include "rulings.h"
#include "section_view_steps.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace saddleplot {

namespace {

using W = WideDouble;

// The drawn region's corners in the user's coordinates.
std::array<SpaceVector, 8> regionCorners(const Drawing& drawing) {
    const Saddle s = Saddle::of(drawing.parameters);
    const PlaneBox level = drawnRegion(drawing, SectionPlane::Z);
    const double low = drawing.parameters.Q, high = drawing.frame.H;
    std::array<SpaceVector, 8> corners;
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = {stored(W(s.X0) + W((k & 1) != 0 ? level.uMax : level.uMin)),
                      stored(W(s.Y0) + W((k & 2) != 0 ? level.wMax : level.wMin)),
                      stored(W(s.Z0) + W((k & 4) != 0 ? high : low))};
    return corners;
}

W dotWide(const SpaceVector& a, const SpaceVector& b) {
    return W(a.x) * W(b.x) + W(a.y) * W(b.y) + W(a.z) * W(b.z);
}

// The plane's coordinates in the view's pixels.
struct PlanePlace {
    PlaneBox box;
    VectorPoint topLeft;
    std::array<double, 2> scale;
    VectorPoint operator()(double u, double v) const {
        return {stored(W(topLeft.x) + (W(u) - W(box.uMin)) * W(scale[0])),
                stored(W(topLeft.y) + (W(box.wMax) - W(v)) * W(scale[1]))};
    }
};

// A branch of the section's conic as a graph over the plane's coordinate u or v, s measured
// from where it turns (centre or vertex) along that coordinate.
class ConicBranch final : public ViewBranch {
public:
    ConicBranch(const GeneralSection& section, const PlanePlace& place, int side)
        : place_(place), side_(side) {
        std::visit([this](const auto& conic) { take(conic); }, section.conic);
    }

    Shape shape() const override { return shape_; }
    // Over u, or over v for a hyperbola whose real axis is u.
    bool overV() const { return overV_; }
    // The coordinate along the graph's axis where s = 0.
    double turn() const { return overV_ ? centre_.v : centre_.u; }

    PlaneCoordinates point(double s) const {
        const W t = s;
        W across = 0; // from the centre, across the graph's axis
        switch (shape_) {
        case Shape::Parabola:
            across = W(opening_) * t * t / (W(2) * W(parameter_));
            break;
        case Shape::Line:
            across = W(side_) * W(slope_) * t;
            break;
        case Shape::Hyperbola:
            across = W(side_) * W(real_) * sqrt(W(1) + t * t / (W(imaginary_) * W(imaginary_)));
            break;
        }
        const double along = stored(W(turn()) + t);
        const double other = stored(W(overV_ ? centre_.u : centre_.v) + across);
        return overV_ ? PlaneCoordinates{other, along} : PlaneCoordinates{along, other};
    }

    VectorPoint at(double s) const override {
        const PlaneCoordinates p = point(s);
        return place_(p.u, p.v);
    }

    // A hyperbola's: the other coordinate moves by real·(s/imaginary²)/sqrt(1 + s²/imaginary²).
    VectorPoint velocity(double s, double step) const override {
        const W t = s, i2 = W(imaginary_) * W(imaginary_);
        const W across = W(side_) * W(real_) * (t / i2) / sqrt(W(1) + t * t / i2) * W(step);
        const W du = overV_ ? across : W(step), dv = overV_ ? W(step) : across;
        return {stored(du * W(place_.scale[0])), stored(-dv * W(place_.scale[1]))};
    }

private:
    void take(const ConicParabola& p) {
        shape_ = Shape::Parabola;
        centre_ = p.vertex;
        opening_ = p.opening;
        parameter_ = p.parameter;
    }
    void take(const ConicHyperbola& h) {
        shape_ = Shape::Hyperbola;
        centre_ = h.centre;
        overV_ = h.realAxis == 'u';
        real_ = h.realSemiAxis;
        imaginary_ = h.imaginarySemiAxis;
    }
    void take(const ConicLinePair& pair) {
        shape_ = Shape::Line;
        centre_ = pair.centre;
        slope_ = pair.slope;
    }
    void take(const ConicLine& line) {
        shape_ = Shape::Line;
        centre_ = line.point;
        slope_ = line.direction.v / line.direction.u; // the line runs across: u never stays
        side_ = 1;
    }

    PlanePlace place_;
    int side_ = 1;
    Shape shape_ = Shape::Line;
    PlaneCoordinates centre_;
    bool overV_ = false;
    int opening_ = 1;
    double parameter_ = 1, slope_ = 0, real_ = 0, imaginary_ = 1;
};

// Where the plane's point (u, v) lies: outside the view, beyond the drawn region, or inside it.
Where whereInSpace(const GeneralSection& section, const Drawing& drawing, const PlaneBox& view,
                   PlaneCoordinates p) {
    if (!view.holds(p.u, p.v))
        return Where::Outside;
    const PlaneFrame& f = section.frame;
    const Saddle& s = section.saddle;
    const auto fromSaddle = [&](double origin, double u, double v, double saddle) {
        return W(origin) + W(p.u) * W(u) + W(p.v) * W(v) - W(saddle);
    };
    const W x = fromSaddle(f.origin.x, f.u.x, f.v.x, s.X0);
    const W y = fromSaddle(f.origin.y, f.u.y, f.v.y, s.Y0);
    const W z = fromSaddle(f.origin.z, f.u.z, f.v.z, s.Z0);
    return drawnRegionHolds(drawing, x, y, z) ? Where::Inside : Where::Beyond;
}

// The points the view marks: a parabola's vertex, a hyperbola's vertices, the centre of the
// pair of lines; a single line has none.
std::vector<PlaneCoordinates> markedPoints(const GeneralSection& section) {
    switch (section.kind()) {
    case ConicKind::Parabola:
        return {std::get<ConicParabola>(section.conic).vertex};
    case ConicKind::Hyperbola: {
        const auto& vertices = std::get<ConicHyperbola>(section.conic).vertices;
        return {vertices[0], vertices[1]};
    }
    case ConicKind::LinePair:
        return {std::get<ConicLinePair>(section.conic).centre};
    case ConicKind::Line:
        break;
    }
    return {};
}

// The region's shadow on the plane, in its coordinates: the same for every D.
PlaneBox shadowOfRegion(const Drawing& drawing, const PlaneFrame& frame) {
    PlaneBox region{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (const SpaceVector& corner : regionCorners(drawing)) {
        const double u = stored(dotWide(corner, frame.u));
        const double v = stored(dotWide(corner, frame.v));
        region = {std::min(region.uMin, u), std::max(region.uMax, u), std::min(region.wMin, v),
                  std::max(region.wMax, v)};
    }
    return region;
}

// sin of an angle in degrees, exact where it is 0, ±1/2 or ±1 and the same for φ and 180° − φ.
double sineOfDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0); // exact
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    if (d > 90)
        d = 180 - d;
    else if (d < -90)
        d = -180 - d;
    if (d == 0 || d == 90 || d == -90)
        return d / 90;
    if (d == 30 || d == -30)
        return d / 60;
    return std::sin(d * (std::numbers::pi / 180));
}

} // namespace

double sweepOrigin(const Saddle& s, const CuttingPlane& p) {
    const W throughSaddle = W(p.A) * W(s.X0) + W(p.B) * W(s.Y0) + W(p.C) * W(s.Z0);
    if (p.C == 0)
        return stored(throughSaddle);
    const W alpha = W(p.A) * W(s.A), beta = W(p.B) * W(s.B);
    return stored(throughSaddle + (beta * beta - alpha * alpha) / (W(4) * W(p.C)));
}

CuttingPlane verticalPlane(const Saddle& saddle, double degrees) {
    CuttingPlane plane{sineOfDegrees(degrees), -sineOfDegrees(90 - degrees), 0, 0};
    if (plane.A < 0 || (plane.A == 0 && plane.B < 0))
        plane = {-plane.A, -plane.B, 0, 0};
    plane.A = withoutNegativeZero(plane.A);
    plane.D = sweepOrigin(saddle, plane);
    return plane;
}

std::vector<std::vector<SpaceVector>>
sectionInsideRegion(const Drawing& drawing, const GeneralSection& section, int samples) {
    const PlaneBox box = shadowOfRegion(drawing, section.frame);
    const PlanePlace place{box, {0, 0}, {1, 1}};
    const bool oneBranch =
        section.kind() == ConicKind::Parabola || section.kind() == ConicKind::Line;
    std::vector<std::vector<SpaceVector>> runs;
    for (int side : oneBranch ? std::vector<int>{1} : std::vector<int>{1, -1}) {
        const ConicBranch branch(section, place, side);
        const double from = (branch.overV() ? box.wMin : box.uMin) - branch.turn();
        const double to = (branch.overV() ? box.wMax : box.uMax) - branch.turn();
        bool inside = false;
        for (int k = 0; k <= samples; ++k) {
            const double s = from + (to - from) * k / samples;
            try {
                const PlaneCoordinates p = branch.point(s);
                if (whereInSpace(section, drawing, box, p) == Where::Inside) {
                    if (!inside)
                        runs.emplace_back();
                    const PlaneFrame& f = section.frame;
                    runs.back().push_back(
                        {stored(W(f.origin.x) + W(p.u) * W(f.u.x) + W(p.v) * W(f.v.x)),
                         stored(W(f.origin.y) + W(p.u) * W(f.u.y) + W(p.v) * W(f.v.y)),
                         stored(W(f.origin.z) + W(p.u) * W(f.u.z) + W(p.v) * W(f.v.z))});
                    inside = true;
                    continue;
                }
            } catch (const FloatingPointOverflow&) {
            }
            inside = false;
        }
    }
    return runs;
}

PlaneRange cuttingPlaneRange(const Drawing& drawing, const CuttingPlane& plane) {
    const SpaceVector normal{plane.A, plane.B, plane.C};
    double from = INFINITY, to = -INFINITY;
    for (const SpaceVector& corner : regionCorners(drawing)) {
        const double value = stored(dotWide(normal, corner));
        from = std::min(from, value);
        to = std::max(to, value);
    }
    return {from, to, finiteOrOverflow(to - from) / (2.0 * drawing.parameters.NZ)};
}

PlaneCaption cuttingPlaneCaption(const GeneralSection& section, char separator) {
    // The section's lines after the one that names the plane, which the caption names itself.
    const std::vector<std::string> lines = generalCanonicalText(section, separator);
    PlaneCaption caption{planeEquationText(section.plane, separator),
                         {lines.begin() + 1, lines.end()}};
    if (const auto* pair = std::get_if<ConicLinePair>(&section.conic); pair && section.tangent)
        caption.equation.insert(caption.equation.begin(),
                                "касательная в точке " + spaceText(pair->centreInSpace, separator));
    return caption;
}

SectionView cuttingPlaneView(const Drawing& drawing, const GeneralSection& section, double width,
                             double height, char separator, double letterSize) {
    const SectionFrame frame = sectionFrame(shadowOfRegion(drawing, section.frame), {'u', 'v'},
                                            {0, 0}, width, height, letterSize, separator);
    SectionView view = viewOnFrame(frame, width, height, letterSize);
    const PlaneBox& box = frame.box;
    const PlanePlace place{box, view.plotTopLeft, frame.scale};

    const bool oneBranch =
        section.kind() == ConicKind::Parabola || section.kind() == ConicKind::Line;
    for (int side : oneBranch ? std::vector<int>{1} : std::vector<int>{1, -1}) {
        const ConicBranch branch(section, place, side);
        const double turn = branch.turn();
        const double sFrom = (branch.overV() ? box.wMin : box.uMin) - turn;
        const double sTo = (branch.overV() ? box.wMax : box.uMax) - turn;
        addBranchRuns(
            view, sFrom, sTo,
            [&](double s) {
                try {
                    return whereInSpace(section, drawing, box, branch.point(s));
                } catch (const FloatingPointOverflow&) {
                    return Where::Outside;
                }
            },
            [&](double s0, double s1) {
                return branchArc(branch, s0, s1, branch.at(s0), branch.at(s1));
            });
    }
    if (const auto* h = std::get_if<ConicHyperbola>(&section.conic)) {
        // Along (1, ±slope), or (1/slope, ±1) for a steep one, within the double range.
        const double slope = h->asymptoteSlope;
        const double du = slope > 1 ? 1 / slope : 1, dv = slope > 1 ? 1 : slope;
        for (const double sign : {1.0, -1.0})
            addLineThrough(view, box, h->centre.u, h->centre.v, du, sign * dv, place);
    }
    for (const PlaneCoordinates& point : markedPoints(section)) {
        if (box.holds(point.u, point.v))
            view.marks.push_back({place(point.u, point.v),
                                  coordinatesText(std::array{point.u, point.v}, separator)});
    }
    layOutLabels(view, frame, separator);

    PlaneCaption caption = cuttingPlaneCaption(section, separator);
    view.planeText = std::move(caption.planeText);
    view.equation = std::move(caption.equation);
    return view;
}

SectionView savedCuttingPlaneView(const Drawing& drawing, const GeneralSection& section,
                                  char separator) {
    SectionView view =
        cuttingPlaneView(drawing, section, kSectionViewWidth, kSectionViewHeight, separator);
    putCaptionUnder(view,
                    captionLines(view.planeText, view.equation, view.width, view.look.letterSize));
    return view;
}

} // namespace saddleplot
