// A conic's equation and elements as a teacher writes them on the board, from plain data: the
// names of its plane's coordinates, its centre or vertex, and the squares of its canonical
// form, whatever the plane (x, y, z of a plane parallel to two axes, u, v of any other). The
// readout, the explorer, the section view, the GIF, the print caption and --describe all
// write through here, and every number through boardNumber().
//
// Inside a bracket, and inside "a = √0,45 ≈ 0,6708", the blanks are no-break spaces (U+00A0),
// so that a text wrapped on a phone or in a narrow window breaks between the terms, never
// inside "(x − 1)²" or "(0; 1,5)".
#pragma once

#include "wide_double.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// A term (s − centre)²/denominator of a canonical form: "(x − 1)²/0,45", "y²".
struct SquareTerm {
    std::string name;           // the coordinate s: "x", "u"
    double centre = 0;          // s at the conic's centre or vertex
    WideDouble denominator = 1; // a semi-axis's or a divisor's square, > 0; 1 is not written
};

// X²/a² − Y²/b² = 1 with X along the real axis: a hyperbola's canonical form.
struct HyperbolaForm {
    SquareTerm real, imaginary;
};

// v − v0 = ±k·(u − u0): a pair of lines through their centre, or a hyperbola's asymptotes.
struct LinePairForm {
    std::string across, up; // the names of u and v
    double centreAcross = 0, centreUp = 0;
    WideDouble slope = 1; // k > 0
};

// v = height + coefficient·(u − centre)², written with the square in the denominator as the
// other forms are: "z = 1,5 − y²", "z = −3,5 + (x − 1)²/4".
struct ParabolaForm {
    std::string up;              // the name of v: "z"
    double height = 0;           // v at the vertex; may be infinite far beyond the double range
    std::string across;          // the name of u
    double centre = 0;           // u at the vertex
    WideDouble coefficient = -1; // nonzero; positive opens up
};

// A point of a section in its plane's own coordinates, and in space (the user's x, y, z).
struct ConicPoint {
    std::array<double, 2> inPlane{}; // across, up
    std::array<double, 3> inSpace{};
};

// The names of a plane's own coordinates, across and up: {"y", "z"} in a plane x = const.
using PlaneNames = std::array<std::string, 2>;

// "x − 1", "x + 2", "x", glued: a coordinate from its centre.
std::string shiftedText(std::string_view name, double centre, char decimalMark);
// "(x − 1)²/4", "y²", "(y + 2)²/(1,5·10⁻⁸)"
std::string squareTermText(const SquareTerm& term, char decimalMark);

// "(x − 1)²/0,45 − y²/0,1125 = 1"
std::string canonicalEquation(const HyperbolaForm& form, char decimalMark);
// "y = ±0,5·(x − 1)", "y + 2 = ±(x − 1)", "y = ±x"
std::string canonicalEquation(const LinePairForm& form, char decimalMark);
// "z = 1,5 − y²", "z = −3,5 + (x − 1)²/4"
std::string canonicalEquation(const ParabolaForm& form, char decimalMark);

// "a = √0,45 ≈ 0,6708", or where the square is that of a short decimal "a = 2".
std::string semiAxisText(std::string_view letter, const WideDouble& square, char decimalMark);

// "(1; −2)", "(3; 0; 1,5)": a point as a Russian textbook writes it.
std::string coordinatesText(const double* coordinates, std::size_t count, char decimalMark);
template <std::size_t N>
std::string coordinatesText(const std::array<double, N>& coordinates, char decimalMark) {
    return coordinatesText(coordinates.data(), N, decimalMark);
}

// The lines that name a conic and its elements, the canonical equation first:
// "Гипербола (x − 1)²/0,45 − y²/0,1125 = 1", "действительная ось ∥ Ox",
// "полуоси: действительная a = √0,45 ≈ 0,6708, мнимая b = √0,1125 ≈ 0,3354",
// "вершины (x; y) = (0,32918; 0) и (1,67082; 0)",
// "в пространстве (0,32918; 0; 0,6125) и (1,67082; 0; 0,6125)", "асимптоты y = ±0,5·(x − 1)".
std::vector<std::string> hyperbolaLines(const HyperbolaForm& form, const PlaneNames& names,
                                        const std::array<ConicPoint, 2>& vertices,
                                        char decimalMark);
// "Пара прямых y = ±0,5·(x − 1)", "центр (x; y) = (1; 0)", "в пространстве (1; 0; 0,5)".
std::vector<std::string> linePairLines(const LinePairForm& form, const PlaneNames& names,
                                       const ConicPoint& centre, char decimalMark);
// "Парабола z = 1,5 − y²", "вершина (y; z) = (0; 1,5)", "в пространстве (3; 0; 1,5)",
// "ветви вниз".
std::vector<std::string> parabolaLines(const ParabolaForm& form, const PlaneNames& names,
                                       const ConicPoint& vertex, char decimalMark);

// The words before each kind's equation, as the lines above begin.
inline constexpr std::string_view kHyperbolaWord = "Гипербола ";
inline constexpr std::string_view kLinePairWord = "Пара прямых ";
inline constexpr std::string_view kParabolaWord = "Парабола ";

} // namespace saddleplot
