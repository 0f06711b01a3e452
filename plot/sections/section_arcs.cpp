// The curves of the picture as exact arcs: a parabola's as one quadratic segment, a hyperbola's
// as cubics checked against it, each between the raster's first and last samples. Core.
#include "section_arcs.h"

#include "stored_double.h"

#include <cmath>

namespace saddleplot {

namespace {

using W = WideDouble;

constexpr int kDeepestSplit = 60; // halvings of a hyperbola's arc; far more than it needs
// What a cubic may miss its curve by at the points where it is measured: a fifth of the
// tolerance is left for the curve between them.
constexpr double kMeasuredTolerance = 0.8 * kArcTolerance;

VectorPoint operator+(VectorPoint a, VectorPoint b) {
    return {a.x + b.x, a.y + b.y};
}
VectorPoint operator-(VectorPoint a, VectorPoint b) {
    return {a.x - b.x, a.y - b.y};
}
VectorPoint operator*(double t, VectorPoint a) {
    return {t * a.x, t * a.y};
}
double distance(VectorPoint a, VectorPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

W squareOver(W value, W divisor) {
    return (value * value) / (divisor * divisor);
}

bool oppositeSigns(double a, double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// A section's branch as a graph over one coordinate s of its plane: the curve is s -> point(s).
// A parabola in a plane x = const is a graph over y, in a plane y = const over x. A hyperbola
// below the saddle's height is a graph over x on each side of its real axis y, above it a
// graph over y on each side of x; side tells which.
class BranchGraph final : public ViewBranch {
public:
    BranchGraph(const PlaneSection& section, const PictureMap& map, SectionPoint first,
                SectionPoint last)
        : section_(section), map_(map), level_(section.at) {
        overX_ = branchOverX(section);
        const double across = overX_ ? first.y + last.y : first.x + last.x;
        side_ = across < 0 ? -1 : 1;
    }

    double parameterOf(SectionPoint point) const { return overX_ ? point.x : point.y; }

    // The point of the curve over s, relative to the saddle point.
    SectionPoint point(double s) const { return branchPoint(section_, side_, s); }

    VectorPoint at(double s) const override { return map_.place(point(s)); }

    // How far the picture moves along the hyperbola while s moves by step, to first order: the
    // derivative in s times step, which stays within the picture wherever the arc goes.
    VectorPoint velocity(double s, double step) const override {
        const W A = section_.saddle.A, B = section_.saddle.B, S = s, c = level_;
        W dx = step, dy = step;
        if (overX_) // y = B sqrt(s^2/A^2 - c): y' = (B/A) (s/A) / sqrt(s^2/A^2 - c)
            dy = W(side_) * (B / A) * (S / A) / sqrt(squareOver(S, A) - c) * W(step);
        else // x = A sqrt(s^2/B^2 + c)
            dx = W(side_) * (A / B) * (S / B) / sqrt(squareOver(S, B) + c) * W(step);
        return map_.displacement(dx, dy, 0);
    }

    Shape shape() const override {
        switch (section_.kind) {
        case SectionKind::Parabola:
            return Shape::Parabola;
        case SectionKind::LinePair:
            return Shape::Line;
        case SectionKind::Hyperbola:
            break;
        }
        return Shape::Hyperbola;
    }

private:
    const PlaneSection& section_;
    const PictureMap& map_;
    double level_;
    bool overX_ = false;
    int side_ = 1;
};

PathSegment cubic(VectorPoint c1, VectorPoint c2, VectorPoint end) {
    return {PathSegment::Kind::Cubic, {c1, c2, end}};
}

// Whether the cubic from `from` keeps within kMeasuredTolerance of the branch between s0 and
// s1, measured at seven points between its ends. One whose control polygon is shorter than
// the tolerance is taken as it is: that happens only at the vertex of a hyperbola that all but
// turns on the spot, where the arc between the ends is as short.
bool follows(const PathSegment& cubic, VectorPoint from, const ViewBranch& branch, double s0,
             double s1) {
    const auto& p = cubic.points;
    if (distance(from, p[0]) + distance(p[0], p[1]) + distance(p[1], p[2]) <= kArcTolerance)
        return true;
    for (int k = 1; k < 8; ++k) {
        const double t = k / 8.0;
        if (distance(pointOnSegment(from, cubic, t), branch.at(s0 + (s1 - s0) * t)) >
            kMeasuredTolerance)
            return false;
    }
    return true;
}

// Hermite cubics through the ends with the curve's own tangents there, halved until each one
// follows the curve.
void appendHyperbolaArc(std::vector<PathSegment>& out, const ViewBranch& branch, double s0,
                        double s1, VectorPoint from, VectorPoint to, int depth, int& halvingsLeft) {
    const double middle = s0 + (s1 - s0) / 2;
    // Ends one step of the double apart, as subnormal parameters soon are: no point of the
    // curve lies between them to follow, and halving again would only repeat them.
    if (!(middle > s0 && middle < s1) && !(middle < s0 && middle > s1)) {
        out.push_back(cubic(from, to, to));
        return;
    }
    const double third = (s1 - s0) / 3;
    const PathSegment piece =
        cubic(from + branch.velocity(s0, third), to - branch.velocity(s1, third), to);
    if (depth >= kDeepestSplit || halvingsLeft == 0 || follows(piece, from, branch, s0, s1)) {
        out.push_back(piece);
        return;
    }
    --halvingsLeft;
    const VectorPoint halfway = branch.at(middle);
    appendHyperbolaArc(out, branch, s0, middle, from, halfway, depth + 1, halvingsLeft);
    appendHyperbolaArc(out, branch, middle, s1, halfway, to, depth + 1, halvingsLeft);
}

} // namespace

SectionPoint branchPoint(const PlaneSection& section, int side, double s) {
    const W A = section.saddle.A, B = section.saddle.B;
    const double at = section.at;
    switch (section.plane) {
    case SectionPlane::X:
        return {at, s, stored(squareOver(at, A) - squareOver(s, B))};
    case SectionPlane::Y:
        return {s, at, stored(squareOver(s, A) - squareOver(at, B))};
    case SectionPlane::Z:
        break;
    }
    if (branchOverX(section))
        return {s, side * stored(B * sqrt(squareOver(s, A) - W(at))), at};
    return {side * stored(A * sqrt(abs(squareOver(s, B) + W(at)))), s, at};
}

bool branchOverX(const PlaneSection& section) {
    return section.plane == SectionPlane::Y ||
           (section.plane == SectionPlane::Z && std::signbit(section.at));
}

VectorPoint ObliqueMap::place(SectionPoint point) const {
    const auto scaled = frame_.offsets(point.x, point.y, point.z);
    return {static_cast<double>(ViewFrame::kCentreColumn) + scaled.right.stored() + kPixelCentre,
            static_cast<double>(ViewFrame::kTopRow) + scaled.down.stored() + kPixelCentre};
}

// x to the right, z up, y toward the lower left: M*(dx - K*dy) right, M*(K*dy - dz) down.
VectorPoint ObliqueMap::displacement(W dx, W dy, W dz) const {
    const W M = frame_.M, K = ViewFrame::K;
    return {stored(M * (dx - K * dy)), stored(M * (K * dy - dz))};
}

VectorPoint TurnedMap::place(SectionPoint point) const {
    const auto at = turned_.offsets<W>(point.x, point.y, point.z);
    return {static_cast<double>(TurnedFrame::kCentre) + at.right.stored() + kPixelCentre,
            static_cast<double>(TurnedFrame::kCentre) + at.down.stored() + kPixelCentre};
}

VectorPoint TurnedMap::displacement(W dx, W dy, W dz) const {
    const auto moved = turned_.displacement(dx, dy, dz);
    return {moved.right.stored(), moved.down.stored()};
}

std::unique_ptr<PictureMap> pictureMapOf(const Drawing& drawing) {
    if (const auto& angles = drawing.options.view.turned)
        return std::make_unique<TurnedMap>(
            TurnedFrame::from(drawing.parameters, drawing.frame, *angles));
    return std::make_unique<ObliqueMap>(drawing.frame);
}

VectorPoint pointOnSegment(VectorPoint from, const PathSegment& segment, double t) {
    const double u = 1 - t;
    const auto& p = segment.points;
    switch (segment.kind) {
    case PathSegment::Kind::Line:
        return u * from + t * p[0];
    case PathSegment::Kind::Quadratic:
        return (u * u) * from + (2 * u * t) * p[0] + (t * t) * p[1];
    case PathSegment::Kind::Cubic:
        break;
    }
    return (u * u * u) * from + (3 * u * u * t) * p[0] + (3 * u * t * t) * p[1] +
           (t * t * t) * p[2];
}

VectorPath sectionArc(const PlaneSection& section, const PictureMap& map, SectionPoint first,
                      SectionPoint last) {
    const BranchGraph branch(section, map, first, last);
    return branchArc(branch, branch.parameterOf(first), branch.parameterOf(last), map.place(first),
                     map.place(last));
}

VectorPath branchArc(const ViewBranch& branch, double s0, double s1, VectorPoint start,
                     VectorPoint end) {
    VectorPath path{start, {}};
    if (s0 == s1) {
        // One sample: a dot. Two samples with the same coordinate along the branch but
        // different places lie closer than a double tells a curve from a line: a line.
        if (end.x != path.start.x || end.y != path.start.y)
            path.segments.push_back({PathSegment::Kind::Line, {end, {}, {}}});
        return path;
    }
    const ViewBranch::Shape shape = branch.shape();
    if (shape == ViewBranch::Shape::Parabola) {
        // A parabola over s is a quadratic in s, which the segment is over t: it passes the
        // curve's middle point at t = 1/2, which fixes its control point.
        const double middle = s0 + (s1 - s0) / 2;
        const VectorPoint control = 2 * branch.at(middle) - 0.5 * (branch.at(s0) + branch.at(s1));
        path.segments.push_back({PathSegment::Kind::Quadratic, {control, end, {}}});
        return path;
    }
    // Each half of the branch on its own side of the vertex, s = 0: there a half line turns
    // into the other, and a hyperbola close to its asymptotes almost does.
    const bool isLine = shape == ViewBranch::Shape::Line;
    VectorPoint from = path.start;
    double s = s0;
    int halvingsLeft = kMostArcPieces - 2;
    if (oppositeSigns(s0, s1)) {
        const VectorPoint vertex = branch.at(0);
        if (isLine)
            path.segments.push_back({PathSegment::Kind::Line, {vertex, {}, {}}});
        else
            appendHyperbolaArc(path.segments, branch, s0, 0, from, vertex, 0, halvingsLeft);
        from = vertex;
        s = 0;
    }
    if (isLine)
        path.segments.push_back({PathSegment::Kind::Line, {end, {}, {}}});
    else
        appendHyperbolaArc(path.segments, branch, s, s1, from, end, 0, halvingsLeft);
    return path;
}

} // namespace saddleplot
