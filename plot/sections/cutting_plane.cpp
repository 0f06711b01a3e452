// The section by any plane: its kind from the exact sign of the polynomial that decides it, the
// plane's principal frame, and the canonical elements, on the wide numbers. Core, standard C++
// only.
#include "cutting_plane.h"

#include "exact_dyadic.h"
#include "stored_double.h"

namespace saddleplot {

namespace {

using W = WideDouble;
using E = ExactDyadic;

// A vector of space on the wide numbers, for the steps between stored results.
struct Wide3 {
    W x, y, z;
};

Wide3 wide(const SpaceVector& v) {
    return {v.x, v.y, v.z};
}
SpaceVector storedVector(const Wide3& v) {
    return {withoutNegativeZero(stored(v.x)), withoutNegativeZero(stored(v.y)),
            withoutNegativeZero(stored(v.z))};
}
Wide3 operator+(const Wide3& a, const Wide3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Wide3 operator-(const Wide3& a, const Wide3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Wide3 operator*(W factor, const Wide3& v) {
    return {factor * v.x, factor * v.y, factor * v.z};
}
W dot(const Wide3& a, const Wide3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

int signOf(W value) {
    return value.significand() > 0 ? 1 : value.significand() < 0 ? -1 : 0;
}

// The first of the components, in the order given, that is not 0 made positive.
Wide3 turnedToward(const Wide3& v, W Wide3::*first, W Wide3::*second, W Wide3::*third) {
    for (W Wide3::*component : {first, second, third}) {
        if (const int sign = signOf(v.*component))
            return sign > 0 ? v : W(-1) * v;
    }
    return v;
}

// The surface's quadratic part x²/a² − y²/b² as a symmetric form on two directions.
W quadratic(const Saddle& s, const Wide3& d, const Wide3& e) {
    return d.x * e.x / (W(s.A) * W(s.A)) - d.y * e.y / (W(s.B) * W(s.B));
}

// The plane's D measured from the saddle point, D − A·x0 − B·y0 − C·z0, exactly.
E offsetFromSaddle(const Saddle& s, const CuttingPlane& p) {
    return E(p.D) - E(p.A) * E(s.X0) - E(p.B) * E(s.Y0) - E(p.C) * E(s.Z0);
}

// (A·a)² − (B·b)², exactly: whether a vertical plane cuts a parabola or runs along a line.
E spreadOf(const Saddle& s, const CuttingPlane& p) {
    const E alpha = E(p.A) * E(s.A), beta = E(p.B) * E(s.B);
    return alpha * alpha - beta * beta;
}

// The plane's frame, its axes along the section's principal axes (see PlaneFrame), and the
// surface's quadratic part along them, λu and λv, before the axes are rounded: a component
// below the double range would take them to 0.
struct Framed {
    PlaneFrame frame;
    W alongU, alongV;
};

Framed frameOf(const Saddle& s, const CuttingPlane& p) {
    const W A = p.A, B = p.B, C = p.C, a = s.A, b = s.B;
    const W level = A * A + B * B, normalSquared = level + C * C;
    Framed framed;
    PlaneFrame& frame = framed.frame;
    frame.origin = storedVector((W(p.D) / normalSquared) * Wide3{A, B, C});
    frame.normal = unitVector(A, B, C);
    Wide3 u, v;
    if (signOf(level) == 0) { // z = const
        u = {1, 0, 0}, v = {0, 1, 0};
        framed.alongU = W(1) / (a * a), framed.alongV = -(W(1) / (b * b));
    } else {
        const W levelLength = sqrt(level);
        const Wide3 across = (W(1) / levelLength) * Wide3{-B, A, 0}; // along the level lines
        if (signOf(C) == 0) {
            u = across, v = {0, 0, 1};
            // (B²/a² − A²/b²)/(A² + B²) along the level line, from the exact spread: the two
            // terms cancel as far as the spread does
            framed.alongU = -spreadOf(s, p).rounded() / (a * a * b * b * level);
            framed.alongV = 0;
        } else {
            // Up the steepest slope, then the form's principal axes in (across, slope).
            const Wide3 slope =
                (W(1) / (levelLength * sqrt(normalSquared))) * Wide3{-(A * C), -(B * C), level};
            const W q11 = quadratic(s, across, across), q22 = quadratic(s, slope, slope),
                    q12 = quadratic(s, across, slope);
            // The eigenvalues have opposite signs: their product is −C²/(|N|²·a²·b²). The larger
            // in size comes from the sum, the other from the product, free of cancellation.
            const W half = (q11 + q22) / W(2), gap = (q11 - q22) / W(2);
            const W radius = sqrt(gap * gap + q12 * q12);
            const W product = -(C * C) / (normalSquared * a * a * b * b);
            const W positive = signOf(half) >= 0 ? half + radius : product / (half - radius);
            framed.alongU = positive, framed.alongV = product / positive;
            // Its eigenvector from whichever row of the matrix less λ leaves longer.
            const W r1 = positive - q11, r2 = positive - q22;
            const bool firstRow = (q12 * q12 + r1 * r1 - (r2 * r2 + q12 * q12)).significand() >= 0;
            const W along = firstRow ? q12 : r2, up = firstRow ? r1 : q12;
            const Wide3 principal = along * across + up * slope;
            const SpaceVector unit = unitVector(principal.x, principal.y, principal.z);
            u = wide(unit);
            // v completes (u, v) to the plane: the normal's cross product with u.
            const Wide3 n = wide(frame.normal);
            v = {n.y * u.z - n.z * u.y, n.z * u.x - n.x * u.z, n.x * u.y - n.y * u.x};
        }
    }
    u = turnedToward(u, &Wide3::x, &Wide3::y, &Wide3::z);
    v = turnedToward(v, &Wide3::z, &Wide3::y, &Wide3::x);
    frame.u = unitVector(u.x, u.y, u.z);
    frame.v = unitVector(v.x, v.y, v.z);
    return framed;
}

// A point of space in the plane's coordinates.
PlaneCoordinates coordinatesOf(const PlaneFrame& frame, const Wide3& point) {
    const Wide3 from = point - wide(frame.origin);
    return {withoutNegativeZero(stored(dot(from, wide(frame.u)))),
            withoutNegativeZero(stored(dot(from, wide(frame.v))))};
}

Wide3 saddlePoint(const Saddle& s) {
    return {s.X0, s.Y0, s.Z0};
}

// The unit direction of the line of a family with the given k: (a, ±b, 2k).
SpaceVector directionOfFamily(const Saddle& s, RulingFamily family, W k) {
    const W side = family == RulingFamily::First ? W(1) : W(-1);
    return unitVector(s.A, side * W(s.B), W(2) * k);
}

// The lines of each family whose direction a non-vertical plane holds: A·a ± B·b + 2C·k = 0.
// They are the asymptotes of its hyperbola and the lines of its pair.
std::array<SpaceVector, 2> familyDirectionsIn(const Saddle& s, const CuttingPlane& p) {
    const W alpha = W(p.A) * W(s.A), beta = W(p.B) * W(s.B), twiceC = W(2) * W(p.C);
    return {directionOfFamily(s, RulingFamily::First, -(alpha + beta) / twiceC),
            directionOfFamily(s, RulingFamily::Second, -(alpha - beta) / twiceC)};
}

// v − vc = ±slope·(u − uc) for the asymptotes, or the pair's lines: sqrt(λu/|λv|).
double asymptoteSlope(W alongU, W alongV) {
    return stored(sqrt(alongU / abs(alongV)));
}

// A non-vertical plane: a hyperbola, or the pair of lines where 4·C·D' + (A·a)² − (B·b)² = 0.
void nonVerticalConic(GeneralSection& section) {
    const Saddle& s = section.saddle;
    const CuttingPlane& p = section.plane;
    const E alphaSquared = E(p.A) * E(p.A) * E(s.A) * E(s.A);
    const E betaSquared = E(p.B) * E(p.B) * E(s.B) * E(s.B);
    const E discriminant = E(4) * E(p.C) * offsetFromSaddle(s, p) + alphaSquared - betaSquared;
    const W C = p.C, fourCSquared = W(4) * C * C;
    // In the plane the section is λu·(u − uc)² + λv·(v − vc)² = κ, and κ = discriminant/(4C²):
    // both sides are the same function of the point, and the constant left when the squares
    // are completed is the same in any affine coordinates.
    const W kappa = discriminant.rounded() / fourCSquared;
    const W a = s.A, b = s.B;
    // The centre, relative to the saddle point, where the plane's section has no linear part.
    const Wide3 centre{-(W(p.A) * a * a) / (W(2) * C), W(p.B) * b * b / (W(2) * C),
                       kappa + (alphaSquared - betaSquared).rounded() / fourCSquared};
    const Wide3 centreInSpace = saddlePoint(s) + centre;
    const PlaneCoordinates centreInPlane = coordinatesOf(section.frame, centreInSpace);
    const double slope = asymptoteSlope(section.alongU, section.alongV);
    const std::array<SpaceVector, 2> directions = familyDirectionsIn(s, p);
    if (discriminant.sign() == 0) {
        section.conic =
            ConicLinePair{centreInPlane, slope, storedVector(centreInSpace), directions};
        return;
    }
    const bool realU = discriminant.sign() > 0;
    const W realSquared = realU ? kappa / section.alongU : kappa / section.alongV;
    const W imaginarySquared = realU ? kappa / section.alongV : kappa / section.alongU;
    const W real = sqrt(realSquared), imaginary = sqrt(abs(imaginarySquared));
    const Wide3 axis = wide(realU ? section.frame.u : section.frame.v);
    const Wide3 vertices[] = {centreInSpace - real * axis, centreInSpace + real * axis};
    ConicHyperbola hyperbola{
        centreInPlane, realU ? 'u' : 'v',           stored(real), stored(imaginary), {},
        slope,         storedVector(centreInSpace), {},           directions};
    for (int end = 0; end < 2; ++end) {
        hyperbola.verticesInSpace[end] = storedVector(vertices[end]);
        const W along = W(end == 0 ? -1 : 1) * real;
        hyperbola.vertices[end] =
            realU ? PlaneCoordinates{stored(W(centreInPlane.u) + along), centreInPlane.v}
                  : PlaneCoordinates{centreInPlane.u, stored(W(centreInPlane.v) + along)};
    }
    section.conic = hyperbola;
}

// A vertical plane: a parabola, or one line where |A·a| = |B·b|.
void verticalConic(GeneralSection& section) {
    const Saddle& s = section.saddle;
    const CuttingPlane& p = section.plane;
    const E alpha = E(p.A) * E(s.A), beta = E(p.B) * E(s.B);
    const E spread = spreadOf(s, p);
    const W offset = offsetFromSaddle(s, p).rounded();
    if (spread.sign() == 0) {
        // A·a(s ∓ w) = D': a line of the first family where A·a = −B·b, of the second where
        // A·a = B·b, with k = D'/(A·a).
        const bool first = (alpha + beta).sign() == 0;
        const Ruling line{first ? RulingFamily::First : RulingFamily::Second,
                          withoutNegativeZero(stored(offset / alpha.rounded()))};
        const LineInSpace inSpace = rulingInSpace(s, line);
        const Wide3 direction = wide(inSpace.direction);
        section.conic =
            ConicLine{line,
                      coordinatesOf(section.frame, wide(inSpace.point)),
                      {withoutNegativeZero(stored(dot(direction, wide(section.frame.u)))),
                       withoutNegativeZero(stored(dot(direction, wide(section.frame.v))))},
                      inSpace.point,
                      inSpace.direction};
        return;
    }
    // The vertex, where z along the plane's level line A·X + B·Y = D' is least or greatest:
    // X = A·a²·D'/E, Y = −B·b²·D'/E, Z = D'²/E with E = (A·a)² − (B·b)².
    const W E2 = spread.rounded(), a = s.A, b = s.B;
    const Wide3 vertex =
        saddlePoint(s) +
        Wide3{W(p.A) * a * a * offset / E2, -(W(p.B) * b * b * offset) / E2, offset * offset / E2};
    // v = λu·(u − u0)² + v0: 2p = 1/|λu|, opening up where λu > 0.
    const W alongU = section.alongU;
    section.conic =
        ConicParabola{coordinatesOf(section.frame, vertex), stored(W(1) / (W(2) * abs(alongU))),
                      signOf(alongU) > 0 ? 1 : -1, storedVector(vertex)};
}

// The section's frame and the form's values along its axes.
GeneralSection framed(const Saddle& saddle, const CuttingPlane& plane) {
    GeneralSection section;
    section.plane = plane;
    section.saddle = saddle;
    const Framed framed = frameOf(saddle, plane);
    section.frame = framed.frame;
    section.alongU = framed.alongU;
    section.alongV = framed.alongV;
    return section;
}

} // namespace

bool isPlane(const CuttingPlane& plane) {
    return plane.A != 0 || plane.B != 0 || plane.C != 0;
}

GeneralSection generalSection(const Saddle& saddle, const CuttingPlane& plane) {
    GeneralSection section = framed(saddle, plane);
    if (plane.C == 0)
        verticalConic(section);
    else
        nonVerticalConic(section);
    return section;
}

CuttingPlane tangentPlane(const Saddle& s, double x, double y) {
    const W a = s.A, b = s.B, X = W(x) - W(s.X0), Y = W(y) - W(s.Y0);
    const W slopeX = W(2) * X / (a * a), slopeY = -(W(2) * Y / (b * b));
    const W height = W(s.Z0) + s.rise(X, Y);
    return {withoutNegativeZero(stored(slopeX)), withoutNegativeZero(stored(slopeY)), -1,
            withoutNegativeZero(stored(slopeX * W(x) + slopeY * W(y) - height))};
}

GeneralSection tangentSection(const Saddle& s, double x, double y) {
    GeneralSection section = framed(s, tangentPlane(s, x, y));
    section.tangent = true;
    const W X = W(x) - W(s.X0), Y = W(y) - W(s.Y0);
    const Wide3 point{x, y, W(s.Z0) + s.rise(X, Y)};
    const W k1 = X / W(s.A) - Y / W(s.B), k2 = X / W(s.A) + Y / W(s.B);
    section.conic = ConicLinePair{coordinatesOf(section.frame, point),
                                  asymptoteSlope(section.alongU, section.alongV),
                                  storedVector(point),
                                  {directionOfFamily(s, RulingFamily::First, k1),
                                   directionOfFamily(s, RulingFamily::Second, k2)}};
    return section;
}

LineInSpace rulingInSpace(const Saddle& s, const Ruling& line) {
    const SpaceVector relative = rulingPoint(s.A, s.B, line, 0);
    return {storedVector(saddlePoint(s) + wide(relative)), rulingDirection(s.A, s.B, line)};
}

} // namespace saddleplot
