// What a plane cuts from the surface, known exactly: the kind, shape and texts of any section.
// Core, standard C++ only.
#include "plane_section.h"

#include "board_number.h"
#include "drawing_passes.h"

#include <cmath>

namespace saddleplot {

using W = WideDouble;

Saddle Saddle::of(const PlotParameters& p) {
    return {p.A, p.B, p.X0, p.Y0, p.Z0};
}

// Expects a letter from axisAcross: any letter but 'x' or 'y' yields Z0, with no error.
double Saddle::coordinate(char axis) const {
    return axis == 'x' ? X0 : axis == 'y' ? Y0 : Z0;
}

// Takes offsets from the saddle point, not the user's coordinates, and leaves Z0 out of the
// result. With A = 2, B = 1, dx = 4, dy = 1 it gives 16/4 − 1 = 3.
WideDouble Saddle::rise(WideDouble dx, WideDouble dy) const {
    return dx * dx / (WideDouble(A) * WideDouble(A)) - dy * dy / (WideDouble(B) * WideDouble(B));
}

// The reverse of value(): turns a plane's coordinate in the user's axes into the offset that
// sectionAt takes. The difference is taken wide and rounded once, by stored().
double planeFromSaddle(const Saddle& saddle, SectionPlane plane, double value) {
    return (WideDouble(value) - WideDouble(saddle.coordinate(axisAcross(plane)))).stored();
}

// The sign of level decides: (x/A)² − (y/B)² = level has points with y = centreY only for a
// positive level, and with x = centreX only for a negative one. At exactly 0 the curve is a pair
// of lines and has no real axis.
std::optional<char> HyperbolaShape::realAxis() const {
    if (level == 0)
        return std::nullopt;
    return level > 0 ? 'x' : 'y';
}

// The absolute value lets one formula serve levels of both signs: A = 2 at level −9 gives 2·3 = 6.
WideDouble HyperbolaShape::semiAxisX() const {
    return WideDouble(A) * sqrt(abs(WideDouble(level)));
}

WideDouble HyperbolaShape::semiAxisY() const {
    return WideDouble(B) * sqrt(abs(WideDouble(level)));
}

// At level 0 realAxis() is empty, so the comparison fails and the y semi-axis is returned, which
// is then 0.
WideDouble HyperbolaShape::realSemiAxis() const {
    return realAxis() == 'x' ? semiAxisX() : semiAxisY();
}

// The vertex at centre minus the semi-axis comes first. For centre (1, 2), A = 3 and level 4 the
// semi-axis is 3·2 = 6, so the vertices are (−5, 2) and (7, 2).
std::array<PlanePoint, 2> HyperbolaShape::vertices() const {
    const WideDouble real = realSemiAxis();
    if (realAxis() == 'x')
        return {{{(WideDouble(centreX) - real).stored(), centreY},
                 {(WideDouble(centreX) + real).stored(), centreY}}};
    return {{{centreX, (WideDouble(centreY) - real).stored()},
             {centreX, (WideDouble(centreY) + real).stored()}}};
}

// Independent of level, so linePairForm can use it at level 0, where the asymptotes are the
// section itself.
WideDouble HyperbolaShape::asymptoteSlope() const {
    return WideDouble(B) / WideDouble(A);
}

double PlaneSection::value() const {
    const double base = saddle.coordinate(axisAcross(plane));
    return named ? base : base + at;
}

// `at` is an offset from the saddle point. Only the shape that fits the plane is filled; the other
// keeps its defaults, so readers must look at kind first. For plane X with A = 2, Z0 = 1, at = 4,
// the parabola opens downward from height 1 + (4/2)² = 5.
PlaneSection sectionAt(const Saddle& s, SectionPlane plane, double at) {
    PlaneSection section{plane, at, s, false, SectionKind::Parabola, {}, {}};
    switch (plane) {
    case SectionPlane::X: // on the line y = y0 the height is z0 + (x/a)^2; never NaN
        section.parabola = {'y', s.Y0, s.B, -1, s.Z0 + (at / s.A) * (at / s.A)};
        break;
    case SectionPlane::Y:
        section.parabola = {'x', s.X0, s.A, +1, s.Z0 - (at / s.B) * (at / s.B)};
        break;
    case SectionPlane::Z:
        // The comparison is exact: any nonzero offset, however small, makes a hyperbola.
        section.kind = at == 0 ? SectionKind::LinePair : SectionKind::Hyperbola;
        section.hyperbola = {s.X0, s.Y0, s.A, s.B, at};
        break;
    }
    return section;
}

// Families with numbered planes return at once, their offset coming from the drawing passes.
// Z0Line ignores the index, so all its curves give one and the same section.
std::optional<PlaneSection> sectionOf(Curve curve, const Drawing& drawing) {
    const PlotParameters& p = drawing.parameters;
    const Saddle saddle = Saddle::of(p);
    PlaneSection section;
    switch (curve.family) {
    case Family::XSection:
        return sectionAt(saddle, SectionPlane::X, passes::sectionX(p, curve.index));
    case Family::Z0Line:
        section = sectionAt(saddle, SectionPlane::Z, 0);
        break;
    case Family::LevelBelow:
        return sectionAt(saddle, SectionPlane::Z, passes::levelBelow(p, curve.index));
    case Family::LevelAbove:
        return sectionAt(saddle, SectionPlane::Z,
                         passes::levelAbove(p, drawing.frame, curve.index));
    case Family::Parabola:
        section = sectionAt(saddle, SectionPlane::Y, 0);
        break;
    case Family::Axis:
    case Family::RulingFirst:
    case Family::RulingSecond:
        return std::nullopt;
    }
    // Reached only by Z0Line and Parabola, both built at offset 0; value() relies on that when it
    // returns the saddle's coordinate alone.
    section.named = true;
    return section;
}

PlaneNames planeNames(SectionPlane plane) {
    switch (plane) {
    case SectionPlane::X:
        return {"y", "z"};
    case SectionPlane::Y:
        return {"x", "z"};
    case SectionPlane::Z:
        break;
    }
    return {"x", "y"};
}

// The coefficient carries the opening's sign: divisor 2 opening downward gives −1/4.
ParabolaForm parabolaForm(const PlaneSection& section) {
    const ParabolaShape& p = section.parabola;
    const W divisor(p.divisor);
    return {"z", p.height, std::string(1, p.variable), p.centre,
            W(p.opening) / (divisor * divisor)};
}

HyperbolaForm hyperbolaForm(const PlaneSection& section) {
    const HyperbolaShape& h = section.hyperbola;
    // Divided by |level|, the equation equals 1: the squares are a^2|level| and b^2|level|.
    const W level = abs(W(h.level));
    const SquareTerm x{"x", h.centreX, W(h.A) * W(h.A) * level};
    const SquareTerm y{"y", h.centreY, W(h.B) * W(h.B) * level};
    // The positive term goes first. With A = 2, B = 3 and level −4 the squares are 16 for x and 36
    // for y, and y leads: y²/36 − x²/16 = 1.
    return h.realAxis() == 'y' ? HyperbolaForm{y, x} : HyperbolaForm{x, y};
}

LinePairForm linePairForm(const PlaneSection& section) {
    const HyperbolaShape& h = section.hyperbola;
    return {"x", "y", h.centreX, h.centreY, h.asymptoteSlope()};
}

// Gives the point twice: in the plane's two coordinates, ordered as planeNames has them, then in
// space, where the plane's own value takes the x place for plane X and the y place otherwise.
ConicPoint parabolaVertex(const PlaneSection& section) {
    const ParabolaShape& p = section.parabola;
    const double plane = section.value();
    return {{p.centre, p.height},
            section.plane == SectionPlane::X ? std::array{plane, p.centre, p.height}
                                             : std::array{p.centre, plane, p.height}};
}

// sectionAt makes hyperbolas only across z, so the plane's value is the z of both vertices.
std::array<ConicPoint, 2> hyperbolaVertices(const PlaneSection& section) {
    const auto [first, second] = section.hyperbola.vertices();
    const double z = section.value();
    return {{{{first.x, first.y}, {first.x, first.y, z}},
             {{second.x, second.y}, {second.x, second.y, z}}}};
}

ConicPoint centreOf(const PlaneSection& section) {
    const HyperbolaShape& h = section.hyperbola;
    return {{h.centreX, h.centreY}, {h.centreX, h.centreY, section.value()}};
}

// A named plane shows its symbol as well: "y = y0 = 0" against plain "x = 2".
std::string planeText(const PlaneSection& section, char separator) {
    const std::string name(1, axisAcross(section.plane));
    return name + " = " + (section.named ? name + "0 = " : "") +
           boardNumber(section.value(), separator);
}

std::string equationText(const PlaneSection& section, char separator) {
    switch (section.kind) {
    case SectionKind::Parabola:
        return std::string(kParabolaWord) + canonicalEquation(parabolaForm(section), separator);
    case SectionKind::Hyperbola:
        return std::string(kHyperbolaWord) + canonicalEquation(hyperbolaForm(section), separator);
    case SectionKind::LinePair:
        break;
    }
    return std::string(kLinePairWord) + canonicalEquation(linePairForm(section), separator);
}

std::vector<std::string> canonicalText(const PlaneSection& section, char separator) {
    const PlaneNames names = planeNames(section.plane);
    switch (section.kind) {
    case SectionKind::Parabola:
        return parabolaLines(parabolaForm(section), names, parabolaVertex(section), separator);
    case SectionKind::Hyperbola:
        return hyperbolaLines(hyperbolaForm(section), names, hyperbolaVertices(section), separator);
    case SectionKind::LinePair:
        break;
    }
    return linePairLines(linePairForm(section), names, centreOf(section), separator);
}

std::string surfaceEquationText(const Saddle& s, char separator) {
    std::string text = "z = " + squareTermText({"x", s.X0, W(s.A) * W(s.A)}, separator) + " − " +
                       squareTermText({"y", s.Y0, W(s.B) * W(s.B)}, separator);
    // The sign is written apart from the magnitude, so Z0 = −3 ends the text with " − 3"; a zero
    // Z0 of either sign adds nothing.
    if (s.Z0 != 0)
        text += (s.Z0 > 0 ? " + " : " − ") + boardNumber(std::fabs(s.Z0), separator);
    return text;
}

std::string boundingPlanesText(const PlotParameters& p, char separator) {
    return "x = " + boardNumber(p.X0 - p.P, separator) +
           ", x = " + boardNumber(p.X0 + p.P, separator) +
           ", z = " + boardNumber(p.Z0 + p.Q, separator);
}

} // namespace saddleplot
