// The exact sections: each plane's kind, parameters and texts against formulas written
// independently here, at any plane, on both sides of the saddle's height.
#include "plane_section.h"
#include "plain_text.h"
#include "section_arcs.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace saddleplot {
namespace {

Saddle shiftedSaddle() {
    return {2, 1.5, 1, -2, 0.5}; // a, b, x0, y0, z0
}

TEST(PlaneSection, EachPlaneCutsItsConicWithItsParameters) {
    const Saddle saddle = shiftedSaddle();
    const struct {
        const char* name;
        SectionPlane plane;
        double at;
        SectionKind kind;
        const char* equation;
    } cases[] = {
        {"a plane x = const: a parabola opening down", SectionPlane::X, 4, SectionKind::Parabola,
         "Парабола z = 4.5 − (y + 2)²/2.25"},
        {"a plane y = const off the saddle point: a parabola opening up", SectionPlane::Y, 3,
         SectionKind::Parabola, "Парабола z = −3.5 + (x − 1)²/4"},
        {"above the saddle's height: a hyperbola", SectionPlane::Z, 0.25, SectionKind::Hyperbola,
         "Гипербола (x − 1)² − (y + 2)²/0.5625 = 1"},
        {"below it: a hyperbola too", SectionPlane::Z, -1, SectionKind::Hyperbola,
         "Гипербола (y + 2)²/2.25 − (x − 1)²/4 = 1"},
        {"at it: the pair of lines", SectionPlane::Z, 0, SectionKind::LinePair,
         "Пара прямых y + 2 = ±0.75·(x − 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaneSection section = sectionAt(saddle, c.plane, c.at);
        EXPECT_EQ(section.kind, c.kind);
        EXPECT_EQ(testing::plainText(equationText(section, '.')), c.equation);
    }

    const PlaneSection across = sectionAt(saddle, SectionPlane::X, 4);
    EXPECT_EQ(across.value(), 5);
    EXPECT_EQ(planeText(across, ','), "x = 5");
    EXPECT_EQ(across.parabola.variable, 'y');
    EXPECT_EQ(across.parabola.centre, -2);
    EXPECT_EQ(across.parabola.opening, -1);
    EXPECT_EQ(across.parabola.height, 4.5); // z0 + (4/2)^2

    const HyperbolaShape above = sectionAt(saddle, SectionPlane::Z, 0.25).hyperbola;
    EXPECT_EQ(above.realAxis(), 'x');
    EXPECT_EQ(above.semiAxisX().stored(), 1);    // 2 * sqrt(0.25)
    EXPECT_EQ(above.semiAxisY().stored(), 0.75); // 1.5 * sqrt(0.25)
    EXPECT_EQ(above.asymptoteSlope().stored(), 0.75);
    EXPECT_EQ(sectionAt(saddle, SectionPlane::Z, -1).hyperbola.realAxis(), 'y');
    EXPECT_EQ(sectionAt(saddle, SectionPlane::Z, 0).hyperbola.realAxis(), std::nullopt);
    // far beyond the double range, and still told
    const Saddle wide{1e300, 1, 0, 0, 0};
    EXPECT_EQ(sectionAt(wide, SectionPlane::Z, 1e300).hyperbola.semiAxisX().exponent(), 1494);
}

TEST(PlaneSection, ThePlanesOfTheCurvesAreNamedAsTheReadoutNamesThem) {
    const PlotParameters p = testing::plotParameters();
    const Drawing drawing{p, ViewFrame::from(p), {}};
    EXPECT_EQ(planeText(*sectionOf({Family::Z0Line, 1}, drawing), '.'), "z = z0 = 0");
    EXPECT_EQ(planeText(*sectionOf({Family::Parabola, 1}, drawing), '.'), "y = y0 = 0");
    EXPECT_EQ(planeText(*sectionOf({Family::LevelBelow, 10}, drawing), ','), "z = −0,5");
    EXPECT_FALSE(sectionOf({Family::Axis, 1}, drawing));
}

// The arcs, checked at two hundred points of the curve each, far more than the seven at which
// every cubic is measured when it is made.
TEST(SectionArcs, ArcsFollowTheirCurveBetweenTheMeasuredPoints) {
    const PlotParameters p = testing::plotParameters();
    const ViewFrame frame = ViewFrame::from(p);
    const ObliqueMap map(frame);
    const Saddle saddle = Saddle::of(p);
    const struct {
        const char* name;
        PlaneSection section;
        double from, to; // of the coordinate the branch is a graph over
        double (*other)(double);
    } cases[] = {
        {"a red section, one quadratic", sectionAt(saddle, SectionPlane::X, 0.5), -1, 1,
         [](double y) { return 0.25 - y * y; }},
        {"a level below, across its vertex", sectionAt(saddle, SectionPlane::Z, -0.05), -1, 1,
         [](double x) { return std::sqrt(x * x + 0.05); }},
        {"a level above, from its vertex", sectionAt(saddle, SectionPlane::Z, 0.05), 0, 0.95,
         [](double y) { return std::sqrt(y * y + 0.05); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool overX = c.section.plane == SectionPlane::Z && c.section.at < 0;
        const auto point = [&](double s) -> SectionPoint {
            const double t = c.other(s);
            if (c.section.plane == SectionPlane::X)
                return {c.section.at, s, t};
            return overX ? SectionPoint{s, t, c.section.at} : SectionPoint{t, s, c.section.at};
        };
        const VectorPath path = sectionArc(c.section, map, point(c.from), point(c.to));
        ASSERT_FALSE(path.segments.empty());
        double farthest = 0;
        for (int i = 0; i <= 200; ++i) {
            const VectorPoint exact = map.place(point(c.from + (c.to - c.from) * i / 200));
            double nearest = INFINITY;
            VectorPoint from = path.start;
            for (const PathSegment& segment : path.segments) {
                for (int k = 0; k <= 2000; ++k) {
                    const VectorPoint on = pointOnSegment(from, segment, k / 2000.0);
                    nearest = std::min(nearest, std::hypot(on.x - exact.x, on.y - exact.y));
                }
                from = segment.end();
            }
            farthest = std::max(farthest, nearest);
        }
        EXPECT_LE(farthest, kArcTolerance);
    }
}

// However far an arc runs, it is made of a bounded number of pieces: a level of the default
// saddle followed a million million units out of the picture would otherwise be halved to
// the deepest level everywhere.
TEST(SectionArcs, AnArcHoldsAtMostItsBoundOfPieces) {
    const PlotParameters p = testing::plotParameters();
    const ViewFrame frame = ViewFrame::from(p);
    const ObliqueMap map(frame);
    const PlaneSection level = sectionAt(Saddle::of(p), SectionPlane::Z, -1);
    const SectionPoint first{-1e12, std::sqrt(1e24 + 1), -1}, last{1e12, std::sqrt(1e24 + 1), -1};
    const VectorPath path = sectionArc(level, map, first, last);
    EXPECT_LE(path.segments.size(), static_cast<std::size_t>(kMostArcPieces));
    EXPECT_EQ(path.start.x, map.place(first).x);
    EXPECT_EQ(path.segments.back().end().x, map.place(last).x);
    EXPECT_EQ(path.segments.back().end().y, map.place(last).y);
}

} // namespace
} // namespace saddleplot
