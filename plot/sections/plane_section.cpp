// What a plane cuts from the surface, known exactly: the kind, shape and texts of any section.
// Core, standard C++ only.
#include "plane_section.h"

#include "drawing_passes.h"
#include "number_text.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace saddleplot {

namespace {

constexpr std::string_view kMinus = "\u2212"; // a typeset minus, as in the equations
constexpr std::string_view kSpacedMinus = " \u2212 ";

std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

} // namespace

std::string shiftedVariable(char variable, double centre, char separator) {
    const std::string_view name(&variable, 1);
    if (centre > 0)
        return concat({name, kSpacedMinus, sectionNumber(centre, separator)});
    if (centre < 0)
        return concat({name, " + ", sectionNumber(-centre, separator)});
    return std::string(name);
}

std::string squareTerm(char variable, double centre, double divisor, char separator) {
    const std::string from = shiftedVariable(variable, centre, separator);
    std::string term = centre == 0 ? concat({from, "²"}) : concat({"(", from, ")²"});
    if (divisor != 1) {
        const std::string d = sectionNumber(divisor, separator);
        const bool exponentForm = d.find('E') != std::string::npos;
        term += concat({"/", exponentForm ? "(" : "", d, exponentForm ? ")" : "", "²"});
    }
    return term;
}

namespace {

// constant + term, or constant - term, with no "0 +" and no "+ -".
std::string constantAnd(double constant, bool plus, const std::string& term, char separator) {
    if (constant == 0)
        return plus ? term : concat({kMinus, term});
    return concat({sectionNumber(constant, separator), plus ? " + " : kSpacedMinus, term});
}

// y - y0 = +-(b/a)(x - x0), the slope written out: "y + 2 = ±0,75·(x − 1)", "y = ±x".
std::string lineEquations(const HyperbolaShape& h, char separator) {
    const double slope = h.asymptoteSlope().stored();
    const std::string across = shiftedVariable('x', h.centreX, separator);
    const bool bare = h.centreX == 0;
    std::string right;
    if (slope == 1)
        right = bare ? across : concat({"(", across, ")"});
    else
        right = concat({sectionNumber(slope, separator), "·", bare ? "" : "(", across,
                        bare ? "" : ")"});
    return concat({shiftedVariable('y', h.centreY, separator), " = ±", right});
}

} // namespace

std::string pointText(double u, double v, char separator) {
    return concat({"(", sectionNumber(u, separator), "; ", sectionNumber(v, separator), ")"});
}

std::string sectionNumber(double value, char separator) {
    if (std::isinf(value))
        return concat({value < 0 ? kMinus : "", "∞"});
    std::string text;
    for (char c : formatMessageNumber(value, separator)) {
        if (c == '-')
            text += kMinus;
        else
            text += c;
    }
    return text;
}

Saddle Saddle::of(const PlotParameters& p) {
    return {p.A, p.B, p.X0, p.Y0, p.Z0};
}

double Saddle::coordinate(char axis) const {
    return axis == 'x' ? X0 : axis == 'y' ? Y0 : Z0;
}

double planeFromSaddle(const Saddle& saddle, SectionPlane plane, double value) {
    return (WideDouble(value) - WideDouble(saddle.coordinate(axisAcross(plane)))).stored();
}

std::optional<char> HyperbolaShape::realAxis() const {
    if (level == 0)
        return std::nullopt;
    return level > 0 ? 'x' : 'y';
}

WideDouble HyperbolaShape::semiAxisX() const {
    return WideDouble(A) * sqrt(abs(WideDouble(level)));
}

WideDouble HyperbolaShape::semiAxisY() const {
    return WideDouble(B) * sqrt(abs(WideDouble(level)));
}

WideDouble HyperbolaShape::realSemiAxis() const {
    return realAxis() == 'x' ? semiAxisX() : semiAxisY();
}

std::array<PlanePoint, 2> HyperbolaShape::vertices() const {
    const WideDouble real = realSemiAxis();
    if (realAxis() == 'x')
        return {{{(WideDouble(centreX) - real).stored(), centreY},
                 {(WideDouble(centreX) + real).stored(), centreY}}};
    return {{{centreX, (WideDouble(centreY) - real).stored()},
             {centreX, (WideDouble(centreY) + real).stored()}}};
}

WideDouble HyperbolaShape::asymptoteSlope() const {
    return WideDouble(B) / WideDouble(A);
}

double PlaneSection::value() const {
    const double base = saddle.coordinate(axisAcross(plane));
    return named ? base : base + at;
}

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
        section.kind = at == 0 ? SectionKind::LinePair : SectionKind::Hyperbola;
        section.hyperbola = {s.X0, s.Y0, s.A, s.B, at};
        break;
    }
    return section;
}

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
    section.named = true;
    return section;
}

std::string planeText(const PlaneSection& section, char separator) {
    const char axis = axisAcross(section.plane);
    const std::string_view name(&axis, 1);
    return concat({name, " = ", section.named ? concat({name, "0 = "}) : "",
                   sectionNumber(section.value(), separator)});
}

std::string equationText(const PlaneSection& section, char separator) {
    if (section.kind == SectionKind::Parabola) {
        const ParabolaShape& parabola = section.parabola;
        return concat({"Парабола z = ", constantAnd(parabola.height, parabola.opening > 0,
                                                    squareTerm(parabola.variable, parabola.centre,
                                                               parabola.divisor, separator),
                                                    separator)});
    }
    const HyperbolaShape& h = section.hyperbola;
    return concat({section.kind == SectionKind::LinePair ? "Пара прямых " : "Гипербола ",
                   squareTerm('x', h.centreX, h.A, separator), kSpacedMinus,
                   squareTerm('y', h.centreY, h.B, separator), " = ", sectionNumber(h.level, separator)});
}

std::vector<std::string> canonicalText(const PlaneSection& section, char separator) {
    if (section.kind == SectionKind::Parabola) {
        const ParabolaShape& parabola = section.parabola;
        return {equationText(section, separator),
                concat({"вершина ", pointText(parabola.centre, parabola.height, separator)}),
                parabola.opening < 0 ? "ветви вниз" : "ветви вверх"};
    }
    const HyperbolaShape& h = section.hyperbola;
    if (section.kind == SectionKind::LinePair)
        return {concat({"Пара прямых ", lineEquations(h, separator)}),
                concat({"центр ", pointText(h.centreX, h.centreY, separator)})};
    // Divided by the level, the equation equals 1: the real axis's term comes first.
    const WideDouble alongX = h.semiAxisX(), alongY = h.semiAxisY();
    const bool realX = h.realAxis() == 'x';
    const std::string termX = squareTerm('x', h.centreX, alongX.stored(), separator);
    const std::string termY = squareTerm('y', h.centreY, alongY.stored(), separator);
    const auto [first, second] = h.vertices();
    return {
        concat({"Гипербола ", realX ? termX : termY, kSpacedMinus, realX ? termY : termX, " = 1"}),
        realX ? "действительная ось ∥ Ox" : "действительная ось ∥ Oy",
        concat({"полуоси: действительная ", sectionNumber(h.realSemiAxis().stored(), separator),
                ", мнимая ", sectionNumber((realX ? alongY : alongX).stored(), separator)}),
        concat({"вершины ", pointText(first.x, first.y, separator), " и ",
                pointText(second.x, second.y, separator)}),
        concat({"асимптоты ", lineEquations(h, separator)})};
}

std::string surfaceEquationText(const Saddle& s, char separator) {
    std::string text = concat({"z = ", squareTerm('x', s.X0, s.A, separator), kSpacedMinus,
                               squareTerm('y', s.Y0, s.B, separator)});
    if (s.Z0 != 0)
        text += concat({s.Z0 > 0 ? " + " : kSpacedMinus, sectionNumber(std::abs(s.Z0), separator)});
    return text;
}

std::string boundingPlanesText(const PlotParameters& p, char separator) {
    return concat({"x = ", sectionNumber(p.X0 - p.P, separator), ", x = ", sectionNumber(p.X0 + p.P, separator),
                   ", z = ", sectionNumber(p.Z0 + p.Q, separator)});
}

} // namespace saddleplot
