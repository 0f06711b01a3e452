// The section by any plane against formulas worked out here by other means: for a table of
// planes (vertical at several angles and along the straight lines, across the axes, oblique,
// nearly level, tangent, the saddle off the origin, a ≠ b) the kind, the semi-axes, the
// parameter and the points in space; the plane's frame; the kind decided exactly; the tangent
// plane's section the two straight lines through its point.
#include "cutting_plane.h"
#include "cutting_plane_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

namespace saddleplot {
namespace {

using Vec = std::array<long double, 3>;

Vec vec(const SpaceVector& v) {
    return {v.x, v.y, v.z};
}
long double dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
long double length(const Vec& a) {
    return std::sqrt(dot(a, a));
}

// How far a point lies off the surface, and off the plane, against the sizes involved.
long double offSurface(const Saddle& s, const SpaceVector& point) {
    const long double X = point.x - (long double)s.X0, Y = point.y - (long double)s.Y0;
    const long double x2 = X * X / ((long double)s.A * s.A), y2 = Y * Y / ((long double)s.B * s.B);
    return std::fabs(point.z - s.Z0 - (x2 - y2)) / (1 + x2 + y2 + std::fabs(point.z));
}
long double offPlane(const CuttingPlane& p, const SpaceVector& point) {
    const Vec n{p.A, p.B, p.C};
    return std::fabs(dot(n, vec(point)) - p.D) /
           (length(n) * (1 + length(vec(point))) + std::fabs(p.D));
}

// The section worked out independently: the plane given two in-plane unit vectors of its own
// (Gram-Schmidt from the normal), the surface's equation written in them as a conic
// q11 u² + 2 q12 u v + q22 v² + 2 g1 u + 2 g2 v + f = 0, and its invariants: the eigenvalues of
// the quadratic part and κ = −det(3x3)/det(2x2), so that the canonical form is
// λ1 u'² + λ2 v'² = κ.
struct Invariants {
    long double positive, negative, kappa;
};

Invariants invariantsOf(const Saddle& s, const CuttingPlane& p) {
    const Vec n{p.A, p.B, p.C};
    const long double nn = dot(n, n);
    const Vec origin{p.D * n[0] / nn, p.D * n[1] / nn, p.D * n[2] / nn};
    // the coordinate axis least along the normal, less its part along the normal
    Vec e{0, 0, 0};
    int least = 0;
    for (int i = 1; i < 3; ++i)
        least = std::fabs(n[i]) < std::fabs(n[least]) ? i : least;
    e[least] = 1;
    const long double along = dot(e, n) / nn;
    Vec e1{e[0] - along * n[0], e[1] - along * n[1], e[2] - along * n[2]};
    const long double l1 = length(e1);
    e1 = {e1[0] / l1, e1[1] / l1, e1[2] / l1};
    Vec e2 = cross(n, e1);
    const long double l2 = length(e2);
    e2 = {e2[0] / l2, e2[1] / l2, e2[2] / l2};
    // F(point) = X²/a² − Y²/b² − Z, relative to the saddle point
    const long double a2 = (long double)s.A * s.A, b2 = (long double)s.B * s.B;
    const auto form = [&](const Vec& d, const Vec& g) {
        return d[0] * g[0] / a2 - d[1] * g[1] / b2;
    };
    const Vec r0{origin[0] - s.X0, origin[1] - s.Y0, origin[2] - s.Z0};
    const long double q11 = form(e1, e1), q12 = form(e1, e2), q22 = form(e2, e2);
    const long double g1 = form(r0, e1) - e1[2] / 2, g2 = form(r0, e2) - e2[2] / 2;
    const long double f = form(r0, r0) - r0[2];
    const long double det2 = q11 * q22 - q12 * q12;
    const long double det3 =
        q11 * (q22 * f - g2 * g2) - q12 * (q12 * f - g2 * g1) + g1 * (q12 * g2 - q22 * g1);
    const long double mean = (q11 + q22) / 2, radius = std::hypot((q11 - q22) / 2, q12);
    return {mean + radius, mean - radius, -det3 / det2};
}

struct Row {
    const char* name;
    Saddle saddle;
    CuttingPlane plane;
    ConicKind kind;
    // what the formulas of the row give: a parabola's p and vertex, a hyperbola's semi-axes
    // (real, imaginary) and centre, a pair's or a line's point
    double first = 0, second = 0;
    SpaceVector point;
    char realAxis = 0; // a hyperbola's, 'u' or 'v'
};

const Saddle kUnit{1, 1, 0, 0, 0};
const Saddle kOff{2, 1.5, 1, -2, 0.5}; // a ≠ b, the saddle point off the origin

// A vertical plane through the saddle's axis at the angle φ to Ox: along it at distance r the
// surface rises by (cos²φ/a² − sin²φ/b²)·r², a parabola with its vertex at the saddle point.
Row throughTheAxis(const char* name, const Saddle& s, double phi) {
    const double c = std::cos(phi), sn = std::sin(phi);
    const double curvature = c * c / (s.A * s.A) - sn * sn / (s.B * s.B);
    return {name,
            s,
            {-sn, c, 0, -sn * s.X0 + c * s.Y0},
            ConicKind::Parabola,
            1 / (2 * std::fabs(curvature)),
            curvature > 0 ? 1.0 : -1.0,
            {s.X0, s.Y0, s.Z0}};
}

// The plane z − z0 = m·(x − x0) + d holds the direction of Oy, so its section's axes are Oy
// and the slope: (X − m·a²/2)²/a² − Y²/b² = m²a²/4 + d = κ', and along the slope X moves by
// 1/sqrt(1 + m²) a unit: semi-axes a·sqrt((1 + m²)|κ'|) along the slope, b·sqrt|κ'| along Oy.
Row sloping(const char* name, const Saddle& s, double m, double d) {
    const double kappa = m * m * s.A * s.A / 4 + d;
    const double slope = s.A * std::sqrt((1 + m * m) * std::fabs(kappa));
    const double across = s.B * std::sqrt(std::fabs(kappa));
    const SpaceVector centre{s.X0 + m * s.A * s.A / 2, s.Y0, s.Z0 + m * (m * s.A * s.A / 2) + d};
    const CuttingPlane plane{-m, 0, 1, -m * s.X0 + s.Z0 + d};
    if (kappa == 0)
        return {name, s, plane, ConicKind::LinePair, 0, 0, centre};
    return {name,
            s,
            plane,
            ConicKind::Hyperbola,
            kappa > 0 ? slope : across,
            kappa > 0 ? across : slope,
            centre,
            kappa > 0 ? 'u' : 'v'};
}

std::vector<Row> rows() {
    const double pi = std::numbers::pi;
    std::vector<Row> table{
        throughTheAxis("vertical through the axis, along Ox", kUnit, 0),
        throughTheAxis("vertical through the axis at 30 degrees", kOff, pi / 6),
        throughTheAxis("vertical through the axis at 60 degrees, opening down", kOff, pi / 3),
        throughTheAxis("vertical through the axis at 135 degrees", kUnit, 3 * pi / 4 + 0.1),
        throughTheAxis("vertical through the axis along Oy", kOff, pi / 2),
        // the planes across the axes, with their known sections
        {"x = 3",
         kOff,
         {1, 0, 0, 3},
         ConicKind::Parabola,
         kOff.B * kOff.B / 2,
         -1,
         {3, kOff.Y0, kOff.Z0 + 1}},
        {"y = 1",
         kOff,
         {0, 1, 0, 1},
         ConicKind::Parabola,
         kOff.A * kOff.A / 2,
         1,
         {kOff.X0, 1, kOff.Z0 - 4}},
        {"z = 2.5, above the saddle",
         kOff,
         {0, 0, 1, 2.5},
         ConicKind::Hyperbola,
         kOff.A * std::sqrt(2.0),
         kOff.B * std::sqrt(2.0),
         {kOff.X0, kOff.Y0, 2.5},
         'u'},
        {"z = -1.5, below the saddle, written as -2z = 3",
         kOff,
         {0, 0, -2, 3},
         ConicKind::Hyperbola,
         kOff.B * std::sqrt(2.0),
         kOff.A * std::sqrt(2.0),
         {kOff.X0, kOff.Y0, -1.5},
         'v'},
        {"z = z0",
         kOff,
         {0, 0, 1, kOff.Z0},
         ConicKind::LinePair,
         0,
         0,
         {kOff.X0, kOff.Y0, kOff.Z0}},
        sloping("oblique, rising along x", kOff, 0.8, 0.3),
        sloping("oblique, below the tangent", kOff, -1.5, -2),
        sloping("oblique, tangent", kUnit, 2, -1),
        sloping("nearly level", kOff, 1e-8, 0.25),
        sloping("steep", kUnit, 1e6, 5),
    };
    // the vertical planes along a line of each family: x/a ∓ y/b = k, one straight line
    // 1.5X - 2Y = 1.5: X/2 - Y/1.5 = 0.5
    table.push_back({"vertical along a line of the first family (slope b/a)",
                     kOff,
                     {1.5, -2, 0, 1.5 * kOff.X0 - 2 * kOff.Y0 + 1.5},
                     ConicKind::Line,
                     0,
                     0,
                     {}});
    table.push_back({"vertical along a line of the second family (slope -b/a)",
                     kUnit,
                     {1, 1, 0, -0.75},
                     ConicKind::Line,
                     0,
                     0,
                     {}});
    return table;
}

TEST(CuttingPlane, KindsElementsAndPointsAgreeWithFormulasWorkedOutOtherwise) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const GeneralSection section = generalSection(row.saddle, row.plane);
        ASSERT_EQ(section.kind(), row.kind);
        const auto near = [](double actual, double expected) {
            return std::fabs(actual - expected) <= 1e-9 * (1 + std::fabs(expected));
        };
        const auto samePoint = [&](const SpaceVector& actual, const SpaceVector& expected) {
            return near(actual.x, expected.x) && near(actual.y, expected.y) &&
                   near(actual.z, expected.z);
        };
        switch (row.kind) {
        case ConicKind::Parabola: {
            const auto& parabola = std::get<ConicParabola>(section.conic);
            EXPECT_TRUE(near(parabola.parameter, row.first)) << parabola.parameter;
            EXPECT_EQ(parabola.opening, static_cast<int>(row.second));
            EXPECT_TRUE(samePoint(parabola.vertexInSpace, row.point));
            break;
        }
        case ConicKind::Hyperbola: {
            const auto& h = std::get<ConicHyperbola>(section.conic);
            EXPECT_EQ(h.realAxis, row.realAxis);
            EXPECT_TRUE(near(h.realSemiAxis, row.first)) << h.realSemiAxis;
            EXPECT_TRUE(near(h.imaginarySemiAxis, row.second)) << h.imaginarySemiAxis;
            EXPECT_TRUE(samePoint(h.centreInSpace, row.point));
            // the vertices on the surface and in the plane, 2α apart about the centre: each
            // is the centre moved α along a unit vector, which holds its place to α's rounding
            for (const SpaceVector& vertex : h.verticesInSpace) {
                EXPECT_LT(offSurface(row.saddle, vertex), 1e-12 * (1 + h.realSemiAxis));
                EXPECT_LT(offPlane(row.plane, vertex), 1e-12 * (1 + h.realSemiAxis));
            }
            EXPECT_TRUE(near(length(minus(vec(h.verticesInSpace[1]), vec(h.verticesInSpace[0]))),
                             2 * row.first));
            break;
        }
        case ConicKind::LinePair: {
            const auto& pair = std::get<ConicLinePair>(section.conic);
            EXPECT_TRUE(samePoint(pair.centreInSpace, row.point));
            EXPECT_LT(offSurface(row.saddle, pair.centreInSpace), 1e-12);
            break;
        }
        case ConicKind::Line: {
            const auto& line = std::get<ConicLine>(section.conic);
            // every point of it on the surface and in the plane
            for (long double t : {-3.0L, 0.0L, 0.5L, 10.0L}) {
                const SpaceVector point{
                    static_cast<double>(line.pointInSpace.x + t * line.directionInSpace.x),
                    static_cast<double>(line.pointInSpace.y + t * line.directionInSpace.y),
                    static_cast<double>(line.pointInSpace.z + t * line.directionInSpace.z)};
                EXPECT_LT(offSurface(row.saddle, point), 1e-12) << t;
                EXPECT_LT(offPlane(row.plane, point), 1e-12) << t;
            }
            break;
        }
        }
    }
}

TEST(CuttingPlane, SemiAxesAgreeWithTheConicsInvariantsForAnyPlane) {
    // oblique planes in general position, the saddle off the origin
    const CuttingPlane planes[] = {
        {1, 2, 3, 4}, {-0.3, 1.7, 0.9, -2}, {5, -1, 0.2, 1}, {0.01, 0.02, -1, 3}, {2, 1, 3, 0}};
    for (const Saddle& s : {kUnit, kOff, Saddle{0.3, 4, -5, 7, 2}}) {
        for (const CuttingPlane& plane : planes) {
            SCOPED_TRACE(planeEquationText(plane, '.') + " at a = " + std::to_string(s.A));
            const GeneralSection section = generalSection(s, plane);
            const Invariants inv = invariantsOf(s, plane);
            EXPECT_NEAR(section.alongU.stored(), inv.positive, 1e-12 * std::fabs(inv.positive));
            EXPECT_NEAR(section.alongV.stored(), inv.negative, 1e-12 * std::fabs(inv.negative));
            ASSERT_EQ(section.kind(), ConicKind::Hyperbola);
            const auto& h = std::get<ConicHyperbola>(section.conic);
            EXPECT_EQ(h.realAxis, inv.kappa > 0 ? 'u' : 'v');
            const long double real =
                std::sqrt(std::fabs(inv.kappa / (inv.kappa > 0 ? inv.positive : inv.negative)));
            const long double imaginary =
                std::sqrt(std::fabs(inv.kappa / (inv.kappa > 0 ? inv.negative : inv.positive)));
            EXPECT_NEAR(h.realSemiAxis, real, 1e-10 * real);
            EXPECT_NEAR(h.imaginarySemiAxis, imaginary, 1e-10 * imaginary);
            EXPECT_NEAR(h.asymptoteSlope, std::sqrt(inv.positive / -inv.negative), 1e-10);
            for (const SpaceVector& vertex : h.verticesInSpace) {
                EXPECT_LT(offSurface(s, vertex), 1e-12);
                EXPECT_LT(offPlane(plane, vertex), 1e-12);
            }
            EXPECT_LT(offPlane(plane, h.centreInSpace), 1e-12);
            // the asymptotes run in the plane along the surface's straight lines: dx/a = ±dy/b
            for (int family = 0; family < 2; ++family) {
                const Vec d = vec(h.asymptoteDirections[family]);
                EXPECT_NEAR(dot(d, {plane.A, plane.B, plane.C}), 0, 1e-12);
                EXPECT_NEAR(d[0] / s.A, (family == 0 ? 1 : -1) * d[1] / s.B, 1e-12);
            }
        }
    }
}

TEST(CuttingPlane, TheFrameIsOrthonormalInThePlaneAndAlongItsPrincipalAxes) {
    const struct {
        const char* name;
        CuttingPlane plane;
        SpaceVector u, v, origin;
    } known[] = {
        {"x = 3: (y, z)", {1, 0, 0, 3}, {0, 1, 0}, {0, 0, 1}, {3, 0, 0}},
        {"-y = 2: (x, z)", {0, -1, 0, 2}, {1, 0, 0}, {0, 0, 1}, {0, -2, 0}},
        {"z = -1: (x, y)", {0, 0, 1, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"x + y = 2: u across toward growing x, v up",
         {1, 1, 0, 2},
         {std::sqrt(0.5), -std::sqrt(0.5), 0},
         {0, 0, 1},
         {1, 1, 0}},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(k.name);
        const PlaneFrame frame = generalSection(kOff, k.plane).frame;
        for (const auto& [actual, expected] : {std::pair{frame.u, k.u}, std::pair{frame.v, k.v},
                                               std::pair{frame.origin, k.origin}}) {
            EXPECT_NEAR(actual.x, expected.x, 1e-15);
            EXPECT_NEAR(actual.y, expected.y, 1e-15);
            EXPECT_NEAR(actual.z, expected.z, 1e-15);
        }
    }
    for (const CuttingPlane& plane :
         {CuttingPlane{1, 2, 3, 4}, CuttingPlane{0, 1, 1, 0}, CuttingPlane{-4, 0.5, 1e-3, 1}}) {
        SCOPED_TRACE(planeEquationText(plane, '.'));
        const GeneralSection section = generalSection(kOff, plane);
        const Vec u = vec(section.frame.u), v = vec(section.frame.v), n = vec(section.frame.normal);
        EXPECT_NEAR(dot(u, u), 1, 1e-15);
        EXPECT_NEAR(dot(v, v), 1, 1e-15);
        EXPECT_NEAR(dot(u, v), 0, 1e-15);
        EXPECT_NEAR(dot(u, n), 0, 1e-15);
        EXPECT_NEAR(dot(v, n), 0, 1e-15);
        EXPECT_GT(v[2], 0); // up
        EXPECT_GT(u[0], 0); // toward growing x
        // principal: the surface's quadratic part has no cross term in (u, v)
        EXPECT_NEAR(u[0] * v[0] / (kOff.A * kOff.A) - u[1] * v[1] / (kOff.B * kOff.B), 0, 1e-15);
        EXPECT_LT(offPlane(plane, section.frame.origin), 1e-15);
    }
}

// The planes across the axes have the coordinates of the sections across the axes: the same
// numbers in (u, v) as the explorer gives in (y, z), (x, z) and (x, y).
TEST(CuttingPlane, PlanesAcrossTheAxesGiveTheKnownSectionsNumbers) {
    const GeneralSection x = generalSection(kOff, {1, 0, 0, 3});
    const auto& parabolaX = std::get<ConicParabola>(x.conic);
    const PlaneSection x3 = sectionAt(kOff, SectionPlane::X, 3 - kOff.X0);
    EXPECT_DOUBLE_EQ(parabolaX.vertex.u, x3.parabola.centre);
    EXPECT_DOUBLE_EQ(parabolaX.vertex.v, x3.parabola.height);
    const GeneralSection level = generalSection(kOff, {0, 0, 1, 2.5});
    const auto& h = std::get<ConicHyperbola>(level.conic);
    const PlaneSection z = sectionAt(kOff, SectionPlane::Z, 2.5 - kOff.Z0);
    const auto vertices = z.hyperbola.vertices();
    for (int end = 0; end < 2; ++end) {
        EXPECT_DOUBLE_EQ(h.vertices[end].u, vertices[end].x);
        EXPECT_DOUBLE_EQ(h.vertices[end].v, vertices[end].y);
    }
    EXPECT_DOUBLE_EQ(h.realSemiAxis, z.hyperbola.realSemiAxis().stored());
}

// The kind is decided on the exact inputs: a tangent plane typed as exact numbers cuts the pair
// of lines, and one unit in the last place of D away from it a hyperbola, on the side the sign
// of 4·C·D' + (A·a)² − (B·b)² says.
TEST(CuttingPlane, TheKindIsDecidedExactly) {
    // tangent to z = x² − y² at (0.5, 0.25): x − 0.5y − z = 0.1875
    const CuttingPlane tangent{1, -0.5, -1, 0.1875};
    EXPECT_EQ(generalSection(kUnit, tangent).kind(), ConicKind::LinePair);
    const CuttingPlane above{1, -0.5, -1, std::nextafter(0.1875, 1.0)};
    const CuttingPlane below{1, -0.5, -1, std::nextafter(0.1875, 0.0)};
    const GeneralSection beyond = generalSection(kUnit, above),
                         within = generalSection(kUnit, below);
    const auto& one = std::get<ConicHyperbola>(beyond.conic);
    const auto& two = std::get<ConicHyperbola>(within.conic);
    EXPECT_NE(one.realAxis, two.realAxis);
    EXPECT_GT(one.realSemiAxis, 0);
    EXPECT_LT(one.realSemiAxis, 1e-7);
    // a vertical plane exactly along a line, and one a hair off it
    EXPECT_EQ(generalSection(kUnit, {3, -3, 0, 1}).kind(), ConicKind::Line);
    EXPECT_EQ(generalSection(kUnit, {3, std::nextafter(-3.0, 0.0), 0, 1}).kind(),
              ConicKind::Parabola);
    // where the surface's quadratic part along the plane cancels in rounded numbers, its
    // parabola is the exact spread's: flat, yet finite
    const GeneralSection flat = generalSection(kOff, {std::nextafter(1.5, 2.0), -2, 0, 0});
    ASSERT_EQ(flat.kind(), ConicKind::Parabola);
    EXPECT_GT(std::get<ConicParabola>(flat.conic).parameter, 1e14);
    // far from the double's middle, where squares of the inputs leave its range
    EXPECT_EQ(generalSection({1e200, 1e-200, 0, 0, 0}, {1e-200, 1e200, 0, 0.5}).kind(),
              ConicKind::Line);
}

TEST(CuttingPlane, TheTangentPlanesSectionIsTheTwoStraightLinesThroughItsPoint) {
    const struct {
        Saddle saddle;
        double x, y;
    } points[] = {{kUnit, 0.5, 0.25}, {kOff, 4, -3}, {kOff, kOff.X0, kOff.Y0}, {kUnit, -2, 7}};
    for (const auto& at : points) {
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        const Saddle& s = at.saddle;
        const GeneralSection section = tangentSection(s, at.x, at.y);
        ASSERT_EQ(section.kind(), ConicKind::LinePair);
        EXPECT_TRUE(section.tangent);
        const auto& pair = std::get<ConicLinePair>(section.conic);
        const double X = at.x - s.X0, Y = at.y - s.Y0;
        const double height = s.Z0 + X * X / (s.A * s.A) - Y * Y / (s.B * s.B);
        EXPECT_DOUBLE_EQ(pair.centreInSpace.x, at.x);
        EXPECT_DOUBLE_EQ(pair.centreInSpace.y, at.y);
        EXPECT_NEAR(pair.centreInSpace.z, height, 1e-14 * (1 + std::fabs(height)));
        // the lines are the surface's lines through the point, the first family's first
        for (int family = 0; family < 2; ++family) {
            const RulingFamily which = family == 0 ? RulingFamily::First : RulingFamily::Second;
            const SpaceVector expected =
                rulingDirection(s.A, s.B, rulingThrough(s.A, s.B, which, X, Y));
            EXPECT_NEAR(pair.directions[family].x, expected.x, 1e-15);
            EXPECT_NEAR(pair.directions[family].y, expected.y, 1e-15);
            EXPECT_NEAR(pair.directions[family].z, expected.z, 1e-15);
            // and they lie in the tangent plane
            const CuttingPlane plane = tangentPlane(s, at.x, at.y);
            EXPECT_NEAR(dot(vec(pair.directions[family]), {plane.A, plane.B, plane.C}), 0, 1e-14);
            EXPECT_LT(offPlane(plane, pair.centreInSpace), 1e-14);
        }
        // typed as its equation, the plane cuts the same pair
        const GeneralSection typed = generalSection(s, tangentPlane(s, at.x, at.y));
        if (typed.kind() == ConicKind::LinePair) {
            const auto& again = std::get<ConicLinePair>(typed.conic);
            EXPECT_NEAR(again.centreInSpace.x, at.x, 1e-12);
            EXPECT_NEAR(again.centreInSpace.y, at.y, 1e-12);
        }
    }
}

TEST(CuttingPlane, TextsNameTheKindTheEquationAndThePlane) {
    const std::vector<std::string> parabola =
        generalCanonicalText(generalSection(kOff, {1, 0, 0, 3}), ',');
    EXPECT_EQ(parabola.front(), "Сечение плоскостью x = 3");
    EXPECT_EQ(parabola[1], "Парабола (u + 2)² = −2,25·(v − 1,5)");
    EXPECT_EQ(parabola[2], "параметр p = 1,125");
    const std::vector<std::string> pair = generalCanonicalText(tangentSection(kUnit, 1, 0), '.');
    EXPECT_EQ(pair.front(), "Касательная плоскость в точке (1; 0; 1): 2x − z = 1");
    EXPECT_EQ(pair[3], "Образующая первого семейства: x − y = 1; z = x + y");
    EXPECT_EQ(pair[4], "Образующая второго семейства: x + y = 1; z = x − y");
    const std::vector<std::string> hyperbola =
        generalCanonicalText(generalSection(kUnit, {0, 0, -2, 3}), '.');
    EXPECT_EQ(hyperbola[0], "Сечение плоскостью −2z = 3");
    EXPECT_EQ(hyperbola[1], "Гипербола v²/1.22474487139158² − u²/1.22474487139158² = 1");
}

} // namespace
} // namespace saddleplot
