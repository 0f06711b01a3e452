// The slider's stops: in order, at the ends of each family's range, and at the picture's own
// planes exactly the doubles the drawing cut its sections with.
#include "section_stops.h"
#include "section_view.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace saddleplot {
namespace {

using testing::plotParameters;

struct Case {
    std::string name;
    PlotParameters parameters;
};

std::vector<Case> cases() {
    PlotParameters shifted = plotParameters(2, 1.5, 3, -4, 7, 3);
    shifted.X0 = 1;
    shifted.Y0 = -2;
    shifted.Z0 = 0.5;
    return {
        {"defaults", plotParameters()},
        {"shifted, a != b", shifted},
        {"P negative", plotParameters(1, 1, -2.5, -1, 5, 4)},
        {"one plane each way", plotParameters(0.3, 7, 0.1, -30, 1, 1)},
        {"largest counts", plotParameters(1, 1, 1, -1, kMaxNX, kMaxNZ)},
        {"tiny numbers, the wide path", plotParameters(1e-150, 1e-150, 1e-150, -1e-150, 20, 20)},
    };
}

constexpr SectionPlane kPlanes[] = {SectionPlane::X, SectionPlane::Y, SectionPlane::Z};

Drawing drawingOf(const PlotParameters& p) {
    return {p, ViewFrame::from(p), {}};
}

TEST(SectionStops, RunInOrderFromOneEndOfTheRangeToTheOther) {
    for (const Case& c : cases()) {
        const Drawing drawing = drawingOf(c.parameters);
        for (SectionPlane plane : kPlanes) {
            SCOPED_TRACE(c.name + ", plane " + std::to_string(static_cast<int>(plane)));
            const int count = stopCount(drawing, plane);
            const std::int32_t steps =
                plane == SectionPlane::Z ? c.parameters.NZ : c.parameters.NX;
            ASSERT_EQ(count, 2 * steps * kStopsPerStep + 1);
            const PlaneRange range = planeRange(drawing, plane);
            EXPECT_EQ(planeAtStop(drawing, plane, 0), range.from);
            EXPECT_EQ(planeAtStop(drawing, plane, count - 1), range.to);
            EXPECT_EQ(planeAtStop(drawing, plane, (count - 1) / 2), 0.0); // the saddle's plane
            for (int stop = 1; stop < count; ++stop)
                ASSERT_LT(planeAtStop(drawing, plane, stop - 1), planeAtStop(drawing, plane, stop))
                    << "stop " << stop;
            // Beyond the ends, the ends.
            EXPECT_EQ(planeAtStop(drawing, plane, -5), range.from);
            EXPECT_EQ(planeAtStop(drawing, plane, count + 5), range.to);
        }
    }
}

TEST(SectionStops, AtThePicturesPlanesCutItsOwnSections) {
    for (const Case& c : cases()) {
        const Drawing drawing = drawingOf(c.parameters);
        for (SectionPlane plane : kPlanes) {
            SCOPED_TRACE(c.name + ", plane " + std::to_string(static_cast<int>(plane)));
            int curves = 0;
            for (int stop = 0; stop < stopCount(drawing, plane); ++stop) {
                const std::optional<Curve> curve = curveAtStop(drawing, plane, stop);
                if (stop % kStopsPerStep != 0) {
                    ASSERT_FALSE(curve) << "stop " << stop;
                    continue;
                }
                if (!curve)
                    continue;
                ++curves;
                const std::optional<PlaneSection> section = sectionOf(*curve, drawing);
                ASSERT_TRUE(section);
                EXPECT_EQ(section->plane, plane);
                ASSERT_EQ(section->at, planeAtStop(drawing, plane, stop)) << "stop " << stop;
            }
            // Every section across Ox; the parabola alone in y; every level and z = z0.
            const std::int32_t expected = plane == SectionPlane::X   ? 2 * c.parameters.NX + 1
                                          : plane == SectionPlane::Y ? 1
                                                                     : 2 * c.parameters.NZ;
            EXPECT_EQ(curves, expected);
        }
    }
}

TEST(SectionStops, AreFoundFromAnyPlane) {
    for (const Case& c : cases()) {
        const Drawing drawing = drawingOf(c.parameters);
        for (SectionPlane plane : kPlanes) {
            SCOPED_TRACE(c.name + ", plane " + std::to_string(static_cast<int>(plane)));
            const int last = stopCount(drawing, plane) - 1;
            for (int stop = 0; stop <= last; stop += stop < 30 || stop > last - 30 ? 1 : 97) {
                const double at = planeAtStop(drawing, plane, stop);
                ASSERT_EQ(nearestStop(drawing, plane, at), stop);
                // From a stop: the next tenth, and the next of the picture's planes.
                EXPECT_EQ(nextStop(drawing, plane, at, 1, 1),
                          stop < last ? std::optional<int>(stop + 1) : std::nullopt);
                EXPECT_EQ(nextStop(drawing, plane, at, -1, 1),
                          stop > 0 ? std::optional<int>(stop - 1) : std::nullopt);
                const int up = (stop / kStopsPerStep + 1) * kStopsPerStep;
                EXPECT_EQ(nextStop(drawing, plane, at, 1, kStopsPerStep),
                          up <= last ? std::optional<int>(up) : std::nullopt);
                const int down = (stop - 1) / kStopsPerStep * kStopsPerStep;
                EXPECT_EQ(nextStop(drawing, plane, at, -1, kStopsPerStep),
                          stop > 0 ? std::optional<int>(down) : std::nullopt);
            }
            // Between two stops, nearer the second; and beyond the ends.
            const double a = planeAtStop(drawing, plane, 10), b = planeAtStop(drawing, plane, 11);
            EXPECT_EQ(nearestStop(drawing, plane, a + (b - a) * 0.75), 11);
            EXPECT_EQ(nextStop(drawing, plane, a + (b - a) * 0.75, -1, kStopsPerStep), 10);
            EXPECT_EQ(nearestStop(drawing, plane, -1e300), 0);
            EXPECT_EQ(nearestStop(drawing, plane, 1e300), last);
            EXPECT_EQ(nextStop(drawing, plane, -1e300, 1, kStopsPerStep), 0);
            EXPECT_EQ(nextStop(drawing, plane, 1e300, 1, 1), std::nullopt);
        }
    }
}

} // namespace
} // namespace saddleplot
