// What any plane A·x + B·y + C·z = D cuts from the surface z = (x − x0)²/a² − (y − y0)²/b² + z0:
// the kind of curve, decided exactly, its canonical equation in the plane's own orthonormal
// coordinates (u, v), and its elements in those coordinates and in space; and the tangent plane
// at a point of the surface, whose section is the two straight lines through it. Core, standard
// C++ only.
//
// Of the conics a plane can cut from a quadric, the saddle gives only four: a plane parallel to
// its axis (C = 0) cuts a parabola, or one straight line where it also runs along a line of one
// family (|A·a| = |B·b|); any other plane a hyperbola, or the pair of straight lines where it
// touches the surface. Two parallel lines, or nothing, never happen: along a vertical plane z is
// a polynomial of degree two or one in the horizontal coordinate, and any other plane is the
// graph of a function over (x, y) that meets z = s² − w² in a curve of the form s² − w² = linear.
#pragma once

#include "plane_section.h"
#include "rulings.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace saddleplot {

// A plane A·x + B·y + C·z = D in the user's coordinates.
struct CuttingPlane {
    double A = 0, B = 0, C = 1, D = 0;
};

// Four numbers make a plane unless A, B and C are all 0.
bool isPlane(const CuttingPlane& plane);
// What a renderer or a field says to four numbers that make no plane.
inline constexpr std::string_view kNoPlaneMessage =
    "Плоскость не задана: A, B и C не могут быть все равны 0";

// The plane's own orthonormal coordinates (u, v), in the user's space. Their origin is the
// plane's point nearest to the user's origin, D·(A, B, C)/(A² + B² + C²), so that the planes
// x = c, y = c, z = c have the coordinates (y, z), (x, z) and (x, y) of the sections across the
// axes, and the planes of one normal share their axes. The axes lie along the principal axes of
// the section, which depend on the plane's direction alone:
// - a vertical plane (C = 0): u horizontal, v = +z, up;
// - any other plane: u along the direction where the surface's quadratic part x²/a² − y²/b²
//   is largest in the plane (positive), v along the one where it is least (negative): a
//   hyperbola's real axis is u where its right side is positive; on z = const, u = +x, v = +y.
// Each axis is turned to point up, or where it is level toward growing x, else growing y: u
// toward growing x (else y, else z), v up (else toward growing y, else x).
struct PlaneFrame {
    SpaceVector origin; // the user's coordinates of the point (0, 0)
    SpaceVector u, v;   // unit vectors
    SpaceVector normal; // (A, B, C) made unit, as the equation has it
};

// A point or a direction of a plane, in its own coordinates.
struct PlaneCoordinates {
    double u = 0, v = 0;
};

enum class ConicKind : std::uint8_t { Parabola, Hyperbola, LinePair, Line };

// (u − u0)² = ±2p·(v − v0), + when it opens up (toward +v). Only a vertical plane cuts one,
// so its axis is vertical.
struct ConicParabola {
    PlaneCoordinates vertex;
    double parameter = 0; // p > 0
    int opening = 1;      // +1 up, -1 down
    SpaceVector vertexInSpace;
};

// (u − uc)²/α² − (v − vc)²/β² = ±1: the real axis is u for +1 and v for −1.
struct ConicHyperbola {
    PlaneCoordinates centre;
    char realAxis = 'u';
    double realSemiAxis = 0, imaginarySemiAxis = 0;
    std::array<PlaneCoordinates, 2> vertices; // the one lower along the real axis first
    double asymptoteSlope = 0;                // v − vc = ±slope·(u − uc)
    SpaceVector centreInSpace;
    std::array<SpaceVector, 2> verticesInSpace;
    // Unit, parallel to the lines of the first and the second family that the plane holds.
    std::array<SpaceVector, 2> asymptoteDirections;
};

// Two straight lines v − vc = ±slope·(u − uc) through the point where the plane touches the
// surface: a line of each family.
struct ConicLinePair {
    PlaneCoordinates centre;
    double slope = 0;
    SpaceVector centreInSpace;
    std::array<SpaceVector, 2> directions; // unit: the first family's line, then the second's
};

// One straight line: a line of one family, which the vertical plane holds.
struct ConicLine {
    Ruling ruling;              // its family and k
    PlaneCoordinates point;     // where it crosses the plane x = x0
    PlaneCoordinates direction; // unit, toward growing x
    SpaceVector pointInSpace;
    SpaceVector directionInSpace;
};

struct GeneralSection {
    CuttingPlane plane;
    Saddle saddle;
    PlaneFrame frame;
    // The section's canonical numbers in the frame's coordinates: λu·(u − uc)² + λv·(v − vc)² =
    // κ, λu and λv the surface's quadratic part along u and v, on the wide numbers: with a or
    // b far from 1 they lie beyond the double range.
    WideDouble alongU, alongV; // λu, λv
    std::variant<ConicParabola, ConicHyperbola, ConicLinePair, ConicLine> conic;
    bool tangent = false; // the tangent plane at centreInSpace

    ConicKind kind() const { return static_cast<ConicKind>(conic.index()); }
};

// The section by a plane (isPlane). The kind is decided on the exact value of the inputs'
// polynomial that tells it (the sign of 4·C·D' + (A·a)² − (B·b)², D' the plane's D from the
// saddle point, or whether |A·a| = |B·b|), the numbers on the wide numbers, each rounded once
// into a double. Throws FloatingPointOverflow where a number lies beyond the double range.
GeneralSection generalSection(const Saddle& saddle, const CuttingPlane& plane);

// The tangent plane at the surface's point over (x, y), in the user's coordinates:
// (2(x − x0)/a²)·x' − (2(y − y0)/b²)·y' − z' = D. Throws FloatingPointOverflow where a
// coefficient lies beyond the double range.
CuttingPlane tangentPlane(const Saddle& saddle, double x, double y);
// Its section: the pair of straight lines through the point, one of each family, built from
// the point itself rather than from the plane's rounded coefficients.
GeneralSection tangentSection(const Saddle& saddle, double x, double y);

// A straight line of the surface in the user's coordinates: its point in the plane x = x0
// (where t = 0) and its unit direction. Throws FloatingPointOverflow where the point
// lies beyond the double range.
struct LineInSpace {
    SpaceVector point, direction;
};
LineInSpace rulingInSpace(const Saddle& saddle, const Ruling& line);

} // namespace saddleplot
