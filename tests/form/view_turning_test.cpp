// Turning the picture as both editions do: the view a drag and the keys come to, the picture
// following the pointer, from the first turned view when the picture was not turned.
#include "view_turning.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace saddleplot {

void PrintTo(const DrawingView& view, std::ostream* out) {
    if (view.turned)
        *out << "(" << view.turned->azimuth << ", " << view.turned->elevation << ")";
    else
        *out << "oblique";
    *out << (view.hiddenLines ? " hidden" : "");
}

namespace {

TEST(ViewTurning, KeysTurnFiveDegreesAsADragThatWayWould) {
    const DrawingView oblique{std::nullopt, true};
    const DrawingView atTheTop{ViewAngles{170, 90}, false};
    const struct {
        const char* name;
        DrawingView from;
        TurnKey key;
        DrawingView to;
    } cases[] = {
        // from the first turned view, (-110, -20); the hidden lines as they were
        {"right from the oblique view", oblique, TurnKey::Right, {ViewAngles{-115, -20}, true}},
        {"left from the oblique view", oblique, TurnKey::Left, {ViewAngles{-105, -20}, true}},
        {"up tilts the near side up", oblique, TurnKey::Up, {ViewAngles{-110, -25}, true}},
        {"down from the oblique view", oblique, TurnKey::Down, {ViewAngles{-110, -15}, true}},
        {"left round past 180", atTheTop, TurnKey::Left, {ViewAngles{175, 90}, false}},
        {"left again", {ViewAngles{178, 90}, false}, TurnKey::Left, {ViewAngles{-177, 90}, false}},
        {"no further down than straight down", atTheTop, TurnKey::Down,
         {ViewAngles{170, 90}, false}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(turnedByKey(row.from, row.key), row.to);
    }
}

TEST(ViewTurning, ADragTurnsOnlyOnceItLeavesTheClickAndThenFollowsThePointer) {
    ViewDrag drag;
    EXPECT_FALSE(drag.moveTo(100, 100)); // no press: a pointer passing over
    const DrawingView from{ViewAngles{-60, 30}, true};
    drag.press(100, 100, from);
    EXPECT_FALSE(drag.moveTo(102, 101)); // within a click
    EXPECT_FALSE(drag.turning());
    const std::optional<DrawingView> turned = drag.moveTo(150, 100);
    ASSERT_TRUE(turned);
    EXPECT_TRUE(drag.turning());
    // half a turn across the picture's 500 pixels: 50 to the right take the azimuth 18 degrees
    // down, the rest as it was
    EXPECT_EQ(*turned, (DrawingView{ViewAngles{-78, 30}, true}));
    // once turning, every move counts from the press, a small one back too: a pixel is 0.36
    EXPECT_EQ(*drag.moveTo(101, 100), (DrawingView{ViewAngles{-60.36, 30}, true}));
    // down brings the top towards the viewer, held at 90 degrees
    EXPECT_EQ(drag.moveTo(100, 1000)->turned, (ViewAngles{-60, 90}));
    drag.release();
    EXPECT_FALSE(drag.turning());
    EXPECT_FALSE(drag.moveTo(200, 200));
}

} // namespace
} // namespace saddleplot
