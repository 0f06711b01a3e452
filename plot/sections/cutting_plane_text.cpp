// The straight lines' and the general sections' texts: equations and elements with the numbers
// and the squares written as the board writes them (board_text.h). Core, standard C++ only.
#include "cutting_plane_text.h"

#include "board_number.h"
#include "board_text.h"

#include <array>
#include <string_view>

namespace saddleplot {

namespace {

// Turns a computed section, or one straight line of the surface, into lines of Russian text.
// generalCanonicalText writes a heading with the plane's equation, lets the conic's kind choose
// the writer of its elements, and closes with the plane's axes. The writers join fragments from
// small helpers, which put brackets where a fragment will be negated, multiplied or divided.
// rulingEquations serves both the pair of lines and the single line. No state is kept between
// calls: the decimal separator is handed down, and the geometry comes ready in the section, except
// the k of a pair's lines, which is found here from the centre.
const std::string kMinus = "\u2212";

// "(text)". Built by appending: g++ 12 warns wrongly of an overlap where a one-character literal
// is added to a string (-Wrestrict, GCC bug 105329).
std::string bracketed(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '(';
    out += text;
    out += ')';
    return out;
}

// A number written after a sign of its own: its magnitude, in brackets as a power of ten.
std::string magnitudeText(double value, char separator) {
    const std::string text = boardNumber(value < 0 ? -value : value, separator);
    // The multiplication dot marks a number written as a power of ten. Without brackets, a divisor
    // such as 2·10⁵ would read as a division by 2 followed by a product.
    return text.find("·") != std::string::npos ? bracketed(text) : text;
}

// "x − 1", "u": a coordinate from its centre.
std::string shiftedVariable(char variable, double centre, char separator) {
    // The view points at this function's own parameter, so it is valid only until the return; the
    // result is a string that owns its text.
    return shiftedText(std::string_view(&variable, 1), centre, separator);
}

// (u − u0)²/a², the square as a number: "u²", "(u − 0,2)²/0,49".
std::string squareTerm(char variable, double centre, double divisor, char separator) {
    // Squared on the wide numbers because the square of a large or small semi-axis can leave the
    // double range: 1e200 would give 1e400.
    return squareTermText(
        {std::string(1, variable), centre, WideDouble(divisor) * WideDouble(divisor)}, separator);
}

// "(0,5; −1)": a point of the plane.
std::string pointText(double u, double v, char separator) {
    return coordinatesText(std::array{u, v}, separator);
}

// (x − x0)/a as a teacher writes it: "x", "x/2", "(x − 1)", "(x + 2)/1,5".
std::string ratioTerm(char variable, double centre, double divisor, char separator) {
    std::string term = shiftedVariable(variable, centre, separator);
    // A shifted coordinate is a sum, so x − 1 over 2 must become (x − 1)/2. The brackets stay even
    // when the divisor is 1, because rulingEquations may put a minus before the term.
    if (centre != 0)
        term = bracketed(term);
    if (divisor != 1) {
        term += '/';
        term += magnitudeText(divisor, separator);
    }
    return term;
}

// k·(term), or term, −(term), 0.
std::string timesTerm(double k, const std::string& term, char separator) {
    // Zero drops the term altogether, so the equation ends in "= 0" instead of a product with 0.
    if (k == 0)
        return "0";
    if (k == 1)
        return term;
    const std::string sign = k < 0 ? kMinus : "";
    // The term is itself a sum or difference, so the minus needs brackets to cover all of it: −(x
    // + y), not −x + y.
    if (k == -1)
        return sign + bracketed(term);
    return sign + magnitudeText(k, separator) + "·" + bracketed(term);
}

// "v − 0,3 = ±1,5·(u − 0,2)": the two lines through a centre with slopes ±slope.
std::string linesThrough(PlaneCoordinates centre, double slope, char separator) {
    return canonicalEquation(LinePairForm{"u", "v", centre.u, centre.v, slope}, separator);
}

std::string inPlaneAndSpace(PlaneCoordinates point, const SpaceVector& inSpace, char separator) {
    return pointText(point.u, point.v, separator) + ", в пространстве " +
           spaceText(inSpace, separator);
}

std::vector<std::string> parabolaLines(const ConicParabola& parabola, char separator) {
    const double twiceP = 2 * parabola.parameter;
    // Brackets are needed once the vertex is off v = 0, since a factor or a minus goes in front:
    // with v0 = 1, 2p = 1 and the branches down, the right side is −(v − 1).
    const std::string up = parabola.vertex.v == 0
                               ? "v"
                               : bracketed(shiftedVariable('v', parabola.vertex.v, separator));
    // The sign comes from opening alone, because the parameter is positive. A factor of 1 is left
    // out: p = 0.25 gives 0,5·v, p = 0.5 gives plain v.
    const std::string right = (parabola.opening < 0 ? kMinus : "") +
                              (twiceP == 1 ? up : magnitudeText(twiceP, separator) + "·" + up);
    return {"Парабола " + squareTerm('u', parabola.vertex.u, 1, separator) + " = " + right,
            "параметр p = " + boardNumber(parabola.parameter, separator),
            "вершина " + inPlaneAndSpace(parabola.vertex, parabola.vertexInSpace, separator),
            parabola.opening > 0 ? "ветви вверх" : "ветви вниз"};
}

std::vector<std::string> hyperbolaLines(const ConicHyperbola& h, char separator) {
    const bool realU = h.realAxis == 'u';
    // The semi-axis under u is the real one only when the real axis is u; otherwise the two change
    // places.
    const std::string termU =
        squareTerm('u', h.centre.u, realU ? h.realSemiAxis : h.imaginarySemiAxis, separator);
    const std::string termV =
        squareTerm('v', h.centre.v, realU ? h.imaginarySemiAxis : h.realSemiAxis, separator);
    // The term of the real axis goes first, so the right side is 1 in both cases and −1 is never
    // written. With the real axis v, semi-axes 1 and 2 and the centre at 0, v² less a quarter of
    // u² equals 1.
    return {"Гипербола " + (realU ? termU : termV) + " " + kMinus + " " + (realU ? termV : termU) +
                " = 1",
            realU ? "действительная ось ∥ u" : "действительная ось ∥ v",
            "полуоси: действительная " + boardNumber(h.realSemiAxis, separator) + ", мнимая " +
                boardNumber(h.imaginarySemiAxis, separator),
            "центр " + inPlaneAndSpace(h.centre, h.centreInSpace, separator),
            "вершины " + pointText(h.vertices[0].u, h.vertices[0].v, separator) + " и " +
                pointText(h.vertices[1].u, h.vertices[1].v, separator) + ", в пространстве " +
                spaceText(h.verticesInSpace[0], separator) + " и " +
                spaceText(h.verticesInSpace[1], separator),
            "асимптоты " + linesThrough(h.centre, h.asymptoteSlope, separator)};
}

std::vector<std::string> linePairLines(const GeneralSection& section, const ConicLinePair& pair,
                                       char separator) {
    const Saddle& s = section.saddle;
    const SpaceVector& c = pair.centreInSpace;
    // The pair's lines are the surface's lines of each family through the centre.
    const double x = (WideDouble(c.x) - WideDouble(s.X0)).stored();
    // rulingThrough gets the centre measured from the saddle point, as it is given no X0 or Y0.
    // The wide subtraction leaves a single rounding, in stored().
    const double y = (WideDouble(c.y) - WideDouble(s.Y0)).stored();
    std::vector<std::string> lines{"Пара прямых " +
                                       linesThrough(pair.centre, pair.slope, separator),
                                   "центр " + inPlaneAndSpace(pair.centre, c, separator)};
    // With a = b = 1, the saddle point at the origin and the centre over (1, 0), both k are 1: x −
    // y = 1 with z = x + y, then x + y = 1 with z = x − y.
    for (const RulingFamily family : {RulingFamily::First, RulingFamily::Second}) {
        lines.push_back(std::string(rulingName(family)) + ": " +
                        rulingEquations(s, rulingThrough(s.A, s.B, family, x, y), separator));
    }
    return lines;
}

std::vector<std::string> lineLines(const GeneralSection& section, const ConicLine& line,
                                   char separator) {
    return {line.ruling.family == RulingFamily::First ? "Прямая — образующая первого семейства"
                                                      : "Прямая — образующая второго семейства",
            rulingEquations(section.saddle, line.ruling, separator),
            "в плоскости: точка " + pointText(line.point.u, line.point.v, separator) +
                ", направление " + pointText(line.direction.u, line.direction.v, separator),
            "точка в плоскости x = x0 " + spaceText(line.pointInSpace, separator) +
                ", направление " + spaceText(line.directionInSpace, separator)};
}

} // namespace

std::string_view rulingName(RulingFamily family) {
    return family == RulingFamily::First ? "Образующая первого семейства"
                                         : "Образующая второго семейства";
}

// With X = (x − x0)/a and Y = (y − y0)/b, the surface is z − z0 = (X − Y)(X + Y). A line holds one
// factor at k, X − Y for the first family and X + Y for the second, so z − z0 is k times the
// other. For a = 2, b = 1, the saddle point at the origin and k = 3 in the second family: x/2 + y
// = 3; z = 3·(x/2 − y).
std::string rulingEquations(const Saddle& s, const Ruling& line, char separator) {
    const bool first = line.family == RulingFamily::First;
    const std::string X = ratioTerm('x', s.X0, s.A, separator);
    const std::string Y = ratioTerm('y', s.Y0, s.B, separator);
    const std::string minus = " " + kMinus + " ";
    const std::string across = X + (first ? minus : " + ") + Y;
    const std::string along = X + (first ? " + " : minus) + Y;
    return across + " = " + boardNumber(line.k, separator) + "; " +
           shiftedVariable('z', s.Z0, separator) + " = " + timesTerm(line.k, along, separator);
}

std::string planeEquationText(const CuttingPlane& plane, char separator) {
    std::string text;
    const std::pair<double, char> terms[] = {{plane.A, 'x'}, {plane.B, 'y'}, {plane.C, 'z'}};
    for (const auto& [coefficient, variable] : terms) {
        if (coefficient == 0)
            continue;
        // Empty text means that no term is written yet, whichever coefficients were 0. The first
        // term takes a bare minus or no sign, later ones a spaced sign: (0, −1, 0.5) with D = 3
        // gives −y + 0,5z = 3.
        if (text.empty())
            text += coefficient < 0 ? kMinus : "";
        else
            text += coefficient < 0 ? " " + kMinus + " " : " + ";
        if (coefficient != 1 && coefficient != -1) {
            const std::string number = magnitudeText(coefficient, separator);
            // A plain number stands directly before its variable, as in 2x; a bracketed power of
            // ten is joined to it by a dot.
            text += number.front() == '(' ? number + "·" : number;
        }
        text += variable;
    }
    // The left side would be empty if A, B and C were all 0, so the plane must satisfy isPlane.
    return text + " = " + boardNumber(plane.D, separator);
}

std::string spaceText(const SpaceVector& point, char separator) {
    return coordinatesText(std::array{point.x, point.y, point.z}, separator);
}

std::vector<std::string> generalCanonicalText(const GeneralSection& section, char separator) {
    std::vector<std::string> lines;
    const std::string plane = planeEquationText(section.plane, separator);
    // A pair of lines alone is not enough for the tangent heading: generalSection also yields
    // pairs, but leaves the flag false.
    if (const auto* pair = std::get_if<ConicLinePair>(&section.conic); pair && section.tangent)
        lines.push_back("Касательная плоскость в точке " +
                        spaceText(pair->centreInSpace, separator) + ": " + plane);
    else
        lines.push_back("Сечение плоскостью " + plane);
    std::vector<std::string> elements;
    // kind() is the variant's index cast to ConicKind, so the enumerators must keep the order of
    // the variant's alternatives; otherwise std::get below throws std::bad_variant_access.
    switch (section.kind()) {
    case ConicKind::Parabola:
        elements = parabolaLines(std::get<ConicParabola>(section.conic), separator);
        break;
    case ConicKind::Hyperbola:
        elements = hyperbolaLines(std::get<ConicHyperbola>(section.conic), separator);
        break;
    case ConicKind::LinePair:
        elements = linePairLines(section, std::get<ConicLinePair>(section.conic), separator);
        break;
    case ConicKind::Line:
        elements = lineLines(section, std::get<ConicLine>(section.conic), separator);
        break;
    }
    lines.insert(lines.end(), elements.begin(), elements.end());
    const PlaneFrame& frame = section.frame;
    lines.push_back("оси плоскости: u ∥ " + spaceText(frame.u, separator) + ", v ∥ " +
                    spaceText(frame.v, separator) + ", начало " +
                    spaceText(frame.origin, separator));
    return lines;
}

} // namespace saddleplot
