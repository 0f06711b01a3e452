// What a plane cuts from the surface z = (x - x0)^2/a^2 - (y - y0)^2/b^2 + z0, known exactly:
// a parabola in a plane x = const or y = const, a hyperbola or, at the saddle's own height, a
// pair of lines in a plane z = const. The readout writes it, the vector pictures draw it.
#pragma once

#include "board_text.h"
#include "curve.h"
#include "drawing.h"
#include "plot_parameters.h"
#include "wide_double.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

enum class SectionPlane : std::uint8_t { X, Y, Z }; // x = const, y = const, z = const

// The axis a family's planes cross, by its letter: 'x' for the planes x = const.
constexpr char axisAcross(SectionPlane plane) {
    return "xyz"[static_cast<int>(plane)];
}

enum class SectionKind : std::uint8_t { Parabola, Hyperbola, LinePair };

// The surface: its divisors and its saddle point.
struct Saddle {
    double A = 1, B = 1;           // divisors of x - x0 and y - y0
    double X0 = 0, Y0 = 0, Z0 = 0; // the saddle point
    static Saddle of(const PlotParameters& parameters);
    // The saddle point's coordinate along an axis, 'x', 'y' or 'z': what the planes across
    // that axis are measured from, and where the numbers along it start in a plane's view.
    double coordinate(char axis) const;
    // The surface's z − z0 over the point (dx, dy) from the saddle point, dx²/a² − dy²/b² on
    // the wide numbers, so that no square overflows.
    WideDouble rise(WideDouble dx, WideDouble dy) const;
};

// The plane x = value (y = value, z = value) of the user's coordinates, relative to the saddle
// point. Throws FloatingPointOverflow beyond the double range.
double planeFromSaddle(const Saddle& saddle, SectionPlane plane, double value);

// A parabola z = height + opening * (s - centre)^2 / divisor^2 in its plane, s the plane's free
// horizontal coordinate: y in a plane x = const (opening down), x in a plane y = const (up).
struct ParabolaShape {
    char variable = 'y';
    double centre = 0;  // y0 or x0: the vertex's s
    double divisor = 1; // b or a
    int opening = -1;   // +1 up, -1 down
    // z of the vertex, z0 + (at/a)^2 in a plane x = at; infinite far beyond the double range.
    // The view marks the vertex on its arc, at^2/a^2 above z0 as the arc is computed, which can
    // differ from this in the last place: each is kept as the files have always written it.
    double height = 0;
};

// A point of a plane z = const, in the user's coordinates.
struct PlanePoint {
    double x = 0, y = 0;
};

// A hyperbola (x - x0)^2/a^2 - (y - y0)^2/b^2 = level, or for level 0 the pair of lines
// y - y0 = +-(b/a)(x - x0), its asymptotes.
struct HyperbolaShape {
    double centreX = 0, centreY = 0; // x0, y0
    double A = 1, B = 1;             // the divisors of the equation
    double level = 0;                // z - z0
    // The real axis: 'x' above the saddle's height, 'y' below it; none for the pair of lines.
    std::optional<char> realAxis() const;
    // The semi-axes along x and along y: a*sqrt|level| and b*sqrt|level|, on the wide numbers,
    // since a divisor near the double's limit takes them beyond it.
    WideDouble semiAxisX() const;
    WideDouble semiAxisY() const;
    // The one along the real axis: the vertices lie that far either side of the centre.
    WideDouble realSemiAxis() const;
    // The vertices in the user's coordinates, the lower first: (x0 -+ a*sqrt(level), y0) above
    // the saddle's height, (x0, y0 -+ b*sqrt(-level)) below it. Throws FloatingPointOverflow
    // where one lies beyond the double range.
    std::array<PlanePoint, 2> vertices() const;
    // The asymptotes' slopes are +-(b/a).
    WideDouble asymptoteSlope() const;
};

struct PlaneSection {
    SectionPlane plane = SectionPlane::X;
    double at = 0; // the plane relative to the saddle point: x - x0, y - y0 or z - z0
    Saddle saddle;
    bool named = false; // the plane through the saddle point, written "z = z0", "y = y0"
    SectionKind kind = SectionKind::Parabola;
    ParabolaShape parabola;   // for a parabola
    HyperbolaShape hyperbola; // for a hyperbola or a pair of lines

    // Where the plane lies in the user's coordinates: x0 + at, y0 + at or z0 + at.
    double value() const;
};

// The section by the plane at a place relative to the saddle point, any place.
PlaneSection sectionAt(const Saddle& saddle, SectionPlane plane, double at);

// The section a curve of the picture lies in; none for an axis or a straight line of the surface.
std::optional<PlaneSection> sectionOf(Curve curve, const Drawing& drawing);

// The names of the plane's own coordinates, across and up: {"y", "z"} in a plane x = const,
// {"x", "z"} in y = const, {"x", "y"} in z = const.
PlaneNames planeNames(SectionPlane plane);

// The section's canonical form in its plane's own coordinates: a parabola's in x = const or
// y = const, a hyperbola's with the real axis's term first, or the pair of lines at z = z0.
ParabolaForm parabolaForm(const PlaneSection& section);
HyperbolaForm hyperbolaForm(const PlaneSection& section);
LinePairForm linePairForm(const PlaneSection& section);

// Its named points in the plane and in space: a parabola's vertex, a hyperbola's vertices (the
// lower first), the centre of the pair of lines or of a hyperbola. Throws
// FloatingPointOverflow where one lies beyond the double range.
ConicPoint parabolaVertex(const PlaneSection& section);
std::array<ConicPoint, 2> hyperbolaVertices(const PlaneSection& section);
ConicPoint centreOf(const PlaneSection& section);

// "x = 0,35", "z = z0 = 0": the plane, its number as the board writes numbers.
std::string planeText(const PlaneSection& section, char decimalSeparator);
// What the curve is, with its canonical equation in its plane: "Парабола z = 0,1225 − y²",
// "Гипербола y² − x² = 1", "Пара прямых y = ±x". Never throws: the readout names any curve.
std::string equationText(const PlaneSection& section, char decimalSeparator);

// The surface's equation in the user's numbers, the squares as numbers:
// "z = (x − 1)²/4 − y² + 0,5".
std::string surfaceEquationText(const Saddle& saddle, char decimalSeparator);
// The planes that bound the drawn piece, the strip's two sides and the lower plane:
// "x = −1, x = 3, z = −4".
std::string boundingPlanesText(const PlotParameters& parameters, char decimalSeparator);
// The section's canonical equation and its named elements, a line each (board_text.h writes
// them): a hyperbola's real axis, semi-axes, vertices in the plane and in space, asymptotes; the
// centre of the pair of lines; a parabola's vertex and which way it opens. Throws
// FloatingPointOverflow where an element lies beyond the double range.
std::vector<std::string> canonicalText(const PlaneSection& section, char decimalSeparator);

} // namespace saddleplot
