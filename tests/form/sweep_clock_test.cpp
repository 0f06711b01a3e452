// The sweep's clock on worked times: one way over the range in five seconds, back the other,
// the ends exactly at the turns, and a new sweep setting out the way it stands.
#include "sweep_clock.h"

#include <gtest/gtest.h>

namespace saddleplot {
namespace {

TEST(SweepClock, GoesUpTheRangeAndBackInFiveSecondsEachWay) {
    SweepClock clock;
    clock.start(100, 2.5, 0, 10); // a quarter of the way up
    const struct {
        double now, plane;
    } cases[] = {
        {99, 2.5},                  // a clock behind the start: still where it set out
        {100, 2.5},   {102.5, 7.5}, // half a way on
        {103.75, 10},               // at the top exactly
        {105, 7.5},                 // coming back down
        {108.75, 0},                // at the bottom exactly
        {111.25, 5},                // up again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(clock.planeAt(c.now, 0, 10), c.plane);
    }
    SweepClock across;
    across.start(0, 0, -1, 1);
    EXPECT_EQ(across.planeAt(1.25, -1, 1), 0.5);
}

TEST(SweepClock, SetsOutDownFromTheTopAndOnTheWayItLastWentBetweenTheEnds) {
    SweepClock clock;
    clock.start(0, 5, 0, 10);
    EXPECT_EQ(clock.planeAt(1.25, 0, 10), 7.5); // at first up the range
    clock.start(0, 10, 0, 10);
    EXPECT_EQ(clock.planeAt(1.25, 0, 10), 7.5); // turning at the top
    clock.start(0, 5, 0, 10);
    EXPECT_EQ(clock.planeAt(1.25, 0, 10), 2.5); // and down again from the middle
    clock.start(0, -3, 0, 10);                  // below the range: from its bottom, up
    EXPECT_EQ(clock.planeAt(0, 0, 10), 0);
    EXPECT_EQ(clock.planeAt(2.5, 0, 10), 5);
}

} // namespace
} // namespace saddleplot
