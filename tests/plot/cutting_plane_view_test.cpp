// The view of the section by any plane, read back through the numbers on its own axes into
// space and measured against the surface's equation written out here; and the range a plane
// sweeps across the drawn region.
#include "cutting_plane_view.h"
#include "section_highlight.h"
#include "section_view_checks.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace saddleplot {
namespace {

double dot(const SpaceVector& a, const SpaceVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct PlaneCase {
    const char* name;
    PlotParameters parameters;
    CuttingPlane plane;
    std::optional<std::array<double, 2>> tangentAt; // (x, y): the tangent plane there instead
    std::size_t marks;                              // vertices, centre or vertex in the view
    std::size_t asymptotes;
};

std::vector<PlaneCase> planeCases() {
    const PlotParameters shifted = shiftedParameters(); // a = 2, b = 0.5, saddle (3; −1; 10)
    const PlotParameters defaults = testing::plotParameters();
    return {
        {"vertical, through the saddle's axis", defaults, {1, 0.5, 0, 0}, {}, 1, 0},
        {"vertical at the slope b/a = 1, a = b", defaults, {1, 1, 0, 0.3}, {}, 0, 0},
        {"vertical at an angle, a != b, off the origin", shifted, {1, 2, 0, 1}, {}, 1, 0},
        {"vertical at the slope b/a: one straight line", shifted, {0.5, 2, 0, 0}, {}, 0, 0},
        {"oblique, real axis along the slope", defaults, {-0.8, 0, 1, 0}, {}, 2, 2},
        {"oblique, a != b, off the origin", shifted, {1, 1, -1, -7}, {}, 2, 2},
        {"nearly level", shifted, {0.01, 0, 1, 10.2}, {}, 2, 2},
        {"the level of the saddle: the pair of lines", shifted, {0, 0, 1, 10}, {}, 1, 0},
        {"the tangent plane", shifted, {}, std::array{3.5, -0.8}, 1, 0},
        {"the tangent plane of the defaults", defaults, {}, std::array{0.5, 0.25}, 1, 0},
    };
}

// How far, in the view's pixels, the plane's point (u, v) lies from the surface: the residual
// of z = z0 + (x − x0)²/a² − (y − y0)²/b² over its gradient along the plane's axes, or where
// that gradient vanishes (the crossing of a pair of lines) over its second derivatives.
double pixelsFromSurface(const Saddle& s, const PlaneFrame& f, double u, double v,
                         const ReadBack& read) {
    const double x = f.origin.x + u * f.u.x + v * f.v.x - s.X0;
    const double y = f.origin.y + u * f.u.y + v * f.v.y - s.Y0;
    const double z = f.origin.z + u * f.u.z + v * f.v.z - s.Z0;
    const double F = z - x * x / (s.A * s.A) + y * y / (s.B * s.B);
    const SpaceVector gradient{-2 * x / (s.A * s.A), 2 * y / (s.B * s.B), 1};
    const double along =
        std::hypot(dot(gradient, f.u) * read.uPerPixel, dot(gradient, f.v) * read.wPerPixel);
    const auto second = [&](const SpaceVector& d, const SpaceVector& e, double perPixel) {
        return std::fabs(2 * (d.x * e.x / (s.A * s.A) - d.y * e.y / (s.B * s.B))) * perPixel;
    };
    const double curving = std::max({second(f.u, f.u, read.uPerPixel * read.uPerPixel),
                                     second(f.v, f.v, read.wPerPixel * read.wPerPixel),
                                     second(f.u, f.v, read.uPerPixel * read.wPerPixel)});
    return std::min(std::fabs(F) / along, std::sqrt(2 * std::fabs(F) / curving));
}

TEST(CuttingPlaneView, TheCurveLiesOnTheSurfaceInThePlaneSolidWithinTheRegion) {
    for (const PlaneCase& c : planeCases()) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = drawingOf(c.parameters);
        const Saddle saddle = Saddle::of(c.parameters);
        const GeneralSection section =
            c.tangentAt ? tangentSection(saddle, (*c.tangentAt)[0], (*c.tangentAt)[1])
                        : generalSection(saddle, c.plane);
        const CuttingPlane& plane = section.plane;
        const PlaneFrame& f = section.frame;
        // the frame the view is read through is the plane's own
        const SpaceVector normal{plane.A, plane.B, plane.C};
        EXPECT_NEAR(dot(f.u, f.u), 1, 1e-12);
        EXPECT_NEAR(dot(f.v, f.v), 1, 1e-12);
        EXPECT_NEAR(dot(f.u, f.v), 0, 1e-12);
        EXPECT_NEAR(dot(f.u, normal), 0, 1e-12);
        EXPECT_NEAR(dot(f.v, normal), 0, 1e-12);
        EXPECT_NEAR(dot(f.origin, normal), plane.D, 1e-9 * (1 + std::fabs(plane.D)));

        const SectionView view = cuttingPlaneView(drawing, section, 480, 360, ',');
        EXPECT_EQ(view.axes[0].name, 'u');
        EXPECT_EQ(view.axes[1].name, 'v');
        const ReadBack read = checkAxes(view);
        const auto inRegion = [&](double u, double v, double slack) {
            const double x = f.origin.x + u * f.u.x + v * f.v.x - saddle.X0;
            const double y = f.origin.y + u * f.u.y + v * f.v.y - saddle.Y0;
            const double z = f.origin.z + u * f.u.z + v * f.v.z - saddle.Z0;
            const double P = std::fabs(c.parameters.P), V = drawing.frame.V;
            return std::fabs(x) <= P + slack && std::fabs(y) <= V + slack &&
                   z >= c.parameters.Q - slack && z <= drawing.frame.H + slack;
        };
        const std::vector<CurveSample> samples = curveSamples(view);
        for (const CurveSample& sample : samples) {
            const VectorPoint p = sample.at;
            expectWithinPlot(view, p);
            const double u = read.u(p.x), v = read.w(p.y);
            EXPECT_LT(pixelsFromSurface(saddle, f, u, v, read), 0.05);
            // solid inside the drawn region, dashed beyond it, to a pixel (a dashed run's
            // ends lie on the region's boundary)
            const double pixel = std::max(read.uPerPixel, read.wPerPixel);
            if (sample.solid) {
                EXPECT_TRUE(inRegion(u, v, pixel)) << u << ' ' << v;
            } else {
                EXPECT_FALSE(inRegion(u, v, -pixel)) << u << ' ' << v;
            }
        }
        EXPECT_FALSE(samples.empty());
        EXPECT_FALSE(view.solid.empty()); // every plane of the table crosses the drawn region
        EXPECT_EQ(view.marks.size(), c.marks);
        EXPECT_EQ(view.asymptotes.size(), c.asymptotes);
        for (const ViewMark& mark : view.marks) {
            EXPECT_LT(pixelsFromSurface(saddle, f, read.u(mark.at.x), read.w(mark.at.y), read),
                      0.05);
        }
        EXPECT_GE(view.equation.size(), 2u);
    }
}

TEST(CuttingPlaneView, KeepsItsFrameAsTheSweepMovesThePlane) {
    const PlotParameters p = shiftedParameters();
    const Drawing drawing = drawingOf(p);
    const Saddle saddle = Saddle::of(p);
    const CuttingPlane plane{1, 1, -1, 0};
    // D over the corners of |x − 3| <= 1,5, |y + 1| <= V, 8 <= z <= 10 + H, written out
    const double V = drawing.frame.V, H = drawing.frame.H;
    const double low = (3 - 1.5) + (-1 - V) - (10 + H), high = (3 + 1.5) + (-1 + V) - (10 - 2);
    const PlaneRange range = cuttingPlaneRange(drawing, plane);
    EXPECT_DOUBLE_EQ(range.from, low);
    EXPECT_DOUBLE_EQ(range.to, high);
    EXPECT_DOUBLE_EQ(range.step, (high - low) / 16);
    std::optional<SectionView> first;
    for (double D : {range.from, range.from / 2 + range.to / 2, range.to}) {
        CuttingPlane moved = plane;
        moved.D = D;
        const SectionView view =
            cuttingPlaneView(drawing, generalSection(saddle, moved), 480, 360, '.');
        if (!first) {
            first = view;
            continue;
        }
        EXPECT_EQ(view.scale, first->scale);
        EXPECT_EQ(view.plotTopLeft.x, first->plotTopLeft.x);
        EXPECT_EQ(view.plotBottomRight.y, first->plotBottomRight.y);
        ASSERT_EQ(view.axes[0].ticks.size(), first->axes[0].ticks.size());
        EXPECT_EQ(view.axes[0].ticks.front().label, first->axes[0].ticks.front().label);
    }
    // beyond the range the plane misses the region: nothing solid
    CuttingPlane beyond = plane;
    beyond.D = range.to + range.step;
    EXPECT_TRUE(
        cuttingPlaneView(drawing, generalSection(saddle, beyond), 480, 360, '.').solid.empty());
}

// The sweep of a plane runs from the pair of lines (or, for a vertical plane, the saddle's axis);
// what it lights over the picture is the section inside the drawn region, and nothing for a
// plane that misses it.
TEST(CuttingPlaneSweep, StartsFromThePairOfLinesAndLightsTheSectionInsideTheRegion) {
    const PlotParameters p = shiftedParameters(); // a = 2, b = 0.5, saddle (3; −1; 10)
    const Drawing drawing = drawingOf(p);
    const Saddle saddle = Saddle::of(p);
    // x + y − z = D touches the surface where 4·C·D' + (A·a)² − (B·b)² = 0: D' = 0,9375, and
    // from the saddle point D = 3 − 1 − 10 + 0,9375
    EXPECT_EQ(sweepOrigin(saddle, {1, 1, -1, 5}), -7.0625);
    EXPECT_EQ(generalSection(saddle, {1, 1, -1, -7.0625}).kind(), ConicKind::LinePair);
    EXPECT_EQ(sweepOrigin(saddle, {1, 2, 0, 5}), 1.0); // through (3; −1)

    for (const PlaneCase& c : planeCases()) {
        if (c.parameters.Z0 != p.Z0 || c.tangentAt)
            continue;
        SCOPED_TRACE(c.name);
        const GeneralSection section = generalSection(saddle, c.plane);
        for (const auto& run : sectionInsideRegion(drawing, section, 400)) {
            for (const SpaceVector& q : run) {
                const double x = q.x - saddle.X0, y = q.y - saddle.Y0, z = q.z - saddle.Z0;
                EXPECT_NEAR(z, x * x / 4 - y * y / 0.25, 1e-9);
                EXPECT_NEAR(c.plane.A * q.x + c.plane.B * q.y + c.plane.C * q.z, c.plane.D, 1e-9);
                EXPECT_LE(std::fabs(x), 1.5 + 1e-12);
                EXPECT_LE(std::fabs(y), drawing.frame.V + 1e-12);
                EXPECT_GE(z, -2 - 1e-12);
                EXPECT_LE(z, drawing.frame.H + 1e-12);
            }
        }
        const PlaneHighlight lit = planeHighlight(drawing, section);
        EXPECT_GT(lit.section.size(), 50u);
        EXPECT_GT(lit.outline.size(), 50u);
        CuttingPlane beyond = c.plane;
        beyond.D = cuttingPlaneRange(drawing, c.plane).to + 1;
        const PlaneHighlight none = planeHighlight(drawing, generalSection(saddle, beyond));
        EXPECT_TRUE(none.section.empty());
        EXPECT_TRUE(none.outline.empty());
    }
}

TEST(CuttingPlaneView, IsSavedWithThePlaneAndTheEquationUnderIt) {
    const Drawing drawing = drawingOf(shiftedParameters());
    const GeneralSection section = tangentSection(Saddle::of(shiftedParameters()), 3.5, -0.8);
    const SectionView view = savedCuttingPlaneView(drawing, section, ',');
    EXPECT_EQ(view.width, kSectionViewWidth);
    EXPECT_GT(view.height, kSectionViewHeight);
    const auto has = [&](const std::string& start) {
        return std::any_of(view.labels.begin(), view.labels.end(), [&](const ViewLabel& label) {
            return testing::plainText(label.text).rfind(start, 0) == 0;
        });
    };
    EXPECT_TRUE(has("Сечение плоскостью "));
    EXPECT_TRUE(has("касательная в точке (3,5; −0,8; "));
    EXPECT_TRUE(has("Пара прямых "));
}

} // namespace
} // namespace saddleplot
