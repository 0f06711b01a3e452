// The slider's stops at any angle: φ a degree apart, D of a plane evenly between the ends of its
// range, and the tangent plane's single stop; where the keys step to from any plane.
#include "family_stops.h"

#include "section_stops.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <optional>

namespace saddleplot {
namespace {

TEST(FamilyStops, TheVerticalPlanesStopADegreeApartFrom0To180) {
    const EvenStops stops = verticalPlaneStops();
    // Both ends are stops, hence 181 and not 180.
    EXPECT_EQ(stops.count(), 181);
    // Stop numbers outside 0 to 180 are held to the nearer end: -3 gives 0 and 200 gives 180.
    const struct {
        int stop;
        double degrees;
    } places[] = {{-3, 0}, {0, 0}, {1, 1}, {90, 90}, {137, 137}, {180, 180}, {200, 180}};
    // Compared exactly, so a whole degree must come out without rounding error.
    for (const auto& place : places)
        EXPECT_EQ(stops.at(place.stop), place.degrees) << place.stop;
    const struct {
        double degrees;
        int stop;
    } nearest[] = {{-1, 0}, {0, 0}, {44.6, 45}, {44.4, 44}, {179.9, 180}, {1000, 180}};
    for (const auto& place : nearest)
        EXPECT_EQ(stops.nearestTo(place.degrees), place.stop) << place.degrees;
}

TEST(FamilyStops, TheKeysStepToTheNextStopOrTheNextTenthStopAndNoFurtherThanTheEnds) {
    const EvenStops stops = verticalPlaneStops();
    const struct {
        double from;
        int direction, every;
        // Empty where no stop lies further in that direction.
        std::optional<int> next;
    } steps[] = {
        {45, 1, 1, 46},
        {45, -1, 1, 44},
        {45, 1, kStopsPerStep, 50},
        {45, -1, kStopsPerStep, 40},
        {44.5, 1, 1, 45},
        {179.5, 1, kStopsPerStep, 180},
        {180, 1, 1, std::nullopt},
        {0, -1, 1, std::nullopt},
        {-7, 1, kStopsPerStep, 0},
    };
    // A large step goes to the next multiple of kStopsPerStep rather than adding it: 45 leads to
    // 50, not 55. Between stops, a single step goes to the neighbour, 44.5 to 45, and from outside
    // the range, -7 leads up to 0.
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message()
                     << step.from << " " << step.direction << " " << step.every);
        EXPECT_EQ(stops.nextFrom(step.from, step.direction, step.every), step.next);
    }
}

TEST(FamilyStops, APlanesDRunsOverItsRangeInTwiceNZStepsOfTenths) {
    const PlotParameters p = testing::plotParameters(2, 1.5, 3, -4, 7, 3);
    const Drawing drawing{p, ViewFrame::from(p), {}};
    const CuttingPlane plane{1, 1, 1, 0};
    const EvenStops stops = cuttingPlaneStops(drawing, plane);
    const PlaneRange range = cuttingPlaneRange(drawing, plane);
    // An assertion that ends the test, as stops over an empty range could not increase.
    ASSERT_LT(range.from, range.to);
    // With NZ = 3 there are 6 steps of ten parts each, so 60 intervals and 61 stops.
    EXPECT_EQ(stops.count(), 2 * 3 * kStopsPerStep + 1);
    EXPECT_EQ(stops.from(), range.from);
    EXPECT_EQ(stops.to(), range.to);
    // Strictly increasing places mean that no two stops coincide, which the way back from place to
    // stop 17 below depends on.
    for (int stop = 1; stop < stops.count(); ++stop)
        EXPECT_LT(stops.at(stop - 1), stops.at(stop)) << stop;
    EXPECT_EQ(stops.nearestTo(stops.at(17)), 17);
}

TEST(FamilyStops, TheTangentPlaneHasASingleStop) {
    const EvenStops stops = tangentPlaneStops();
    EXPECT_EQ(stops.count(), 1);
    // Stop 5 does not exist and is held to the only one, 0.
    EXPECT_EQ(stops.at(0), stops.at(5));
    EXPECT_EQ(stops.nearestTo(3), 0);
    EXPECT_EQ(stops.nextFrom(stops.at(0), 1, 1), std::nullopt);
}

} // namespace
} // namespace saddleplot
