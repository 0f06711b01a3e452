// The keyboard's walk over the picture's curves: every plane of every family reached in turn,
// the walk stopping at the ends.
#include "curve_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace saddleplot {
namespace {

Drawing drawingOf(std::int32_t NX, std::int32_t NZ, bool axes) {
    PlotParameters p;
    p.A = p.B = p.P = 1;
    p.Q = -1;
    p.NX = NX;
    p.NZ = NZ;
    return {p, ViewFrame::from(p), {axes, true, false, PaletteChoice::Standard}};
}

// Walks with a key from a curve until the walk stands still, and returns where it went.
std::vector<Curve> walkAll(const Drawing& drawing, Curve from, PictureKey key) {
    std::vector<Curve> reached{from};
    for (;;) {
        const std::optional<Curve> next = walkedTo(drawing, reached.back(), key);
        EXPECT_TRUE(next.has_value());
        if (!next || *next == reached.back())
            return reached;
        reached.push_back(*next);
        if (reached.size() > 2000)
            return reached;
    }
}

TEST(CurveWalk, ArrowsReachEveryPlaneOfAFamilyInOrderAndStopAtItsEnds) {
    const Drawing drawing = drawingOf(3, 2, true);
    const Curve first = walkedTo(drawing, std::nullopt, std::nullopt).value();
    EXPECT_EQ(first, (Curve{Family::XSection, -3})); // x = x0 - p, at the picture's left
    const std::vector<Curve> sections = walkAll(drawing, first, PictureKey::Right);
    ASSERT_EQ(sections.size(), 7u);
    for (std::size_t k = 0; k < sections.size(); ++k)
        EXPECT_EQ(sections[k], (Curve{Family::XSection, static_cast<std::int32_t>(k) - 3}));
    EXPECT_EQ(walkAll(drawing, sections.back(), PictureKey::Left).size(), 7u);
    EXPECT_EQ(walkedTo(drawing, sections[3], PictureKey::Home), sections.front());
    EXPECT_EQ(walkedTo(drawing, sections[3], PictureKey::End), sections.back());

    // The levels from the lowest, z = q, up: below the saddle, then above it.
    const std::vector<Curve> levels =
        walkAll(drawing, Curve{Family::LevelBelow, 2}, PictureKey::Right);
    EXPECT_EQ(levels, (std::vector<Curve>{{Family::LevelBelow, 2}, {Family::LevelBelow, 1},
                                          {Family::LevelAbove, 1}}));
}

TEST(CurveWalk, UpAndDownGoFromFamilyToFamilyAndStopAtTheFirstAndTheLast) {
    const struct {
        const char* name;
        bool axes;
        std::vector<Family> families; // ↓ from the first curve, one family each
    } cases[] = {
        {"with the axes", true,
         {Family::XSection, Family::LevelBelow, Family::Parabola, Family::Z0Line, Family::Axis}},
        {"without them the lines of z = z0 are last", false,
         {Family::XSection, Family::LevelBelow, Family::Parabola, Family::Z0Line}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawing drawing = drawingOf(20, 20, c.axes);
        // From the middle of the sections, x = x0: the middle of each next family.
        const std::vector<Curve> down =
            walkAll(drawing, Curve{Family::XSection, 0}, PictureKey::Down);
        ASSERT_EQ(down.size(), c.families.size());
        for (std::size_t k = 0; k < down.size(); ++k)
            EXPECT_EQ(down[k].family, c.families[k]) << k;
        EXPECT_EQ(down[1], (Curve{Family::LevelBelow, 1})); // the 20th of 39 levels, z = -0.05
        const std::vector<Curve> up = walkAll(drawing, down.back(), PictureKey::Up);
        EXPECT_EQ(up.back().family, Family::XSection);
        EXPECT_EQ(up.size(), down.size());
    }
}

TEST(CurveWalk, ACurveOfAnotherPictureStartsAgainAtTheFirst) {
    const Drawing drawing = drawingOf(3, 2, false);
    EXPECT_EQ(walkedTo(drawing, Curve{Family::XSection, 20}, PictureKey::Right),
              (Curve{Family::XSection, -3}));
    EXPECT_EQ(walkedTo(drawing, Curve{Family::Axis, 1}, std::nullopt),
              (Curve{Family::XSection, -3}));
    // Any ray of z = z0 is the pair of lines, where the walk goes on from.
    EXPECT_EQ(walkedTo(drawing, Curve{Family::Z0Line, 3}, PictureKey::Up),
              (Curve{Family::Parabola, 1}));
}

} // namespace
} // namespace saddleplot
