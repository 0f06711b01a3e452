// The slider's stops: in order, at the ends of each family's range, tenths of the picture's
// steps, and at the picture's own planes exactly the doubles the drawing cut its sections with.
#include "section_stops.h"

#include "picture_curves.h"
#include "section_view.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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

// The tenths between two of the picture's planes are a tenth of the way apart each, as far as
// the doubles tell.
TEST(SectionStops, DivideEachStepOfThePictureEvenly) {
    for (const Case& c : cases()) {
        const Drawing drawing = drawingOf(c.parameters);
        for (SectionPlane plane : kPlanes) {
            SCOPED_TRACE(c.name + ", plane " + std::to_string(static_cast<int>(plane)));
            ASSERT_EQ((stopCount(drawing, plane) - 1) % kStopsPerStep, 0);
            for (int low = 0; low + kStopsPerStep < stopCount(drawing, plane);
                 low += kStopsPerStep) {
                const double from = planeAtStop(drawing, plane, low);
                const double step = planeAtStop(drawing, plane, low + kStopsPerStep) - from;
                for (int tenth = 1; tenth < kStopsPerStep; ++tenth)
                    ASSERT_NEAR(planeAtStop(drawing, plane, low + tenth) - from,
                                step * tenth / kStopsPerStep, std::fabs(step) * 1e-12)
                        << "stop " << low + tenth;
            }
        }
    }
}

// Every curve of the picture lies in the plane of a stop, one of every tenth stop, and exactly
// there: no curve between the stops, none missed, and for x and z no such stop without its
// curve but the top of the z range, where the picture draws none.
TEST(SectionStops, AtThePicturesPlanesCutItsOwnSections) {
    for (const Case& c : cases()) {
        const Drawing drawing = drawingOf(c.parameters);
        std::map<SectionPlane, std::set<int>> stopsOfCurves;
        for (const auto& [curve, section] : testing::sectionsOfCurves(drawing)) {
            SCOPED_TRACE(c.name + ", " + std::string(familyName(curve.family)) + " " +
                         std::to_string(curve.index));
            const int stop = nearestStop(drawing, section.plane, section.at);
            EXPECT_EQ(planeAtStop(drawing, section.plane, stop), section.at);
            EXPECT_EQ(stop % kStopsPerStep, 0) << "stop " << stop;
            const bool fresh = stopsOfCurves[section.plane].insert(stop).second;
            EXPECT_TRUE(fresh || curve.family == Family::Z0Line) << "stop " << stop;
        }
        for (SectionPlane plane : kPlanes) {
            SCOPED_TRACE(c.name + ", plane " + std::to_string(static_cast<int>(plane)));
            std::set<int> everyTenth;
            for (int stop = 0; stop < stopCount(drawing, plane); stop += kStopsPerStep)
                everyTenth.insert(stop);
            if (plane == SectionPlane::Z)
                everyTenth.erase(stopCount(drawing, plane) - 1);
            if (plane == SectionPlane::Y)
                everyTenth = {(stopCount(drawing, plane) - 1) / 2}; // the parabola alone
            EXPECT_EQ(stopsOfCurves[plane], everyTenth);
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
                // The nearest of the picture's planes above and below it.
                int up = stop + 1, down = stop - 1;
                while (up % kStopsPerStep != 0)
                    ++up;
                while (down > 0 && down % kStopsPerStep != 0)
                    --down;
                EXPECT_EQ(nextStop(drawing, plane, at, 1, kStopsPerStep),
                          up <= last ? std::optional<int>(up) : std::nullopt);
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
