// The picture told in words: its families as a person names them, each in the order of its
// planes, and the long description with its counts agreeing in Russian and its facts.
#include "picture_description.h"
#include "picture_families.h"
#include "plane_section.h"
#include "section_view_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saddleplot {
namespace {

// Returns a reference into kPictureFamilies, so nothing is copied. An unknown name throws, which
// fails the calling test instead of handing it a wrong family.
const PictureFamily& familyNamed(std::string_view name) {
    for (const PictureFamily& family : kPictureFamilies)
        if (family.name == name)
            return family;
    throw std::invalid_argument(std::string(name));
}

TEST(PictureFamilies, GatherEveryCurveOnceInTheOrderOfItsPlanes) {
    // NX = 3 and NZ = 2 keep the lists short enough to write out: sections from -3 to 3, which is
    // 2 * 3 + 1 = 7 curves, and 2 * 2 - 1 = 3 levels, two below the saddle and one above it.
    Drawing drawing = drawingOf(testing::plotParameters(1, 1, 1, -1, 3, 2));
    const struct {
        const char* name;
        bool axes;
        std::vector<Curve> curves;
    } cases[] = {
        {"x-sections",
         false,
         {{Family::XSection, -3}, {Family::XSection, -2}, {Family::XSection, -1},
          {Family::XSection, 0}, {Family::XSection, 1}, {Family::XSection, 2},
          {Family::XSection, 3}}},
        // z = Q*I/NZ below the saddle, the deepest first, then H*I/NZ above it
        {"levels", false, {{Family::LevelBelow, 2}, {Family::LevelBelow, 1}, {Family::LevelAbove, 1}}},
        {"parabola", false, {{Family::Parabola, 1}}},
        {"z0-lines", false, {{Family::Z0Line, 1}}}, // the four rays are one pair of lines
        {"axes", false, {}},
        {"axes", true, {{Family::Axis, 1}, {Family::Axis, 2}, {Family::Axis, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.axes ? " with the axes" : ""));
        // One drawing serves all cases, so each sets the flag itself and does not depend on the
        // case before it.
        drawing.options.axes = c.axes;
        EXPECT_EQ(curvesOf(familyNamed(c.name), drawing), c.curves);
    }
    for (const FamilyFacts& facts : kFamilies) // every curve of the picture has its family
        EXPECT_NE(pictureFamilyOf(facts.family).name, "") << facts.name;
}

TEST(PictureDescription, TellsTheSurfaceItsBoundsAndEachFamilyInSentences) {
    Drawing drawing = drawingOf(testing::plotParameters());
    drawing.options.axes = true;
    // The counts follow from NX = NZ = 20: 2 * 20 + 1 = 41 sections and 2 * 20 - 1 = 39 levels,
    // the highest at 19/20 = 0.95. The bound of y is the square root of 2 with its digits cut, not
    // rounded: 1.414213562373095 ends in 309 here. The minus signs are the typographic character,
    // not the hyphen.
    EXPECT_EQ(describePicture(drawing, ',').text,
              "Гиперболический параболоид z = x² − y² с седловой точкой (0; 0; 0), ограниченный "
              "плоскостями x = −1, x = 1, z = −1. Нарисованная часть: x от −1 до 1, y от "
              "−1,41421356237309 до 1,41421356237309, z от −1 до 1; в косоугольной проекции ось x "
              "направлена вправо, ось z вверх, ось y влево вниз. На рисунке 41 сечение "
              "плоскостями x = const, от x = −1 до x = 1; 39 уровней z = const, от z = −1 до "
              "z = 0,95; парабола в плоскости y = y0 = 0; пара прямых в плоскости z = z0 = 0; "
              "оси координат.");

    // The axes are not switched on here, so the text ends with the pair of lines. The shift shows
    // in the signs as well: y0 = -1 must give (y + 1) and not (y − −1).
    const Drawing shifted = drawingOf(shiftedParameters()); // x0 = 3, y0 = -1, z0 = 10
    EXPECT_EQ(describePicture(shifted, '.').text,
              "Гиперболический параболоид z = (x − 3)²/2² − (y + 1)²/0.5² + 10 с седловой точкой "
              "(3; −1; 10), ограниченный плоскостями x = 1.5, x = 4.5, z = 8. Нарисованная "
              "часть: x от 1.5 до 4.5, y от −1.8003905296791 до −0.19960947032089, z от 8 до "
              "10.5625; в косоугольной "
              "проекции ось x направлена вправо, ось z вверх, ось y влево вниз. На рисунке 13 "
              "сечений плоскостями x = const, от x = 1.5 до x = 4.5; 15 уровней z = const, от "
              "z = 8 до z = 10.4921875; парабола в плоскости y = y0 = −1; пара прямых в "
              "плоскости z = z0 = 10.");
}

// Russian picks the noun's form by the last digits: 1, 21 and 41 take the singular, 3 takes the
// second form, 39 takes the third, and 11 and 13 take the third despite their last digit. The
// counts are 2 * NX + 1 and 2 * NZ - 1, so only odd ones occur. A single level is told by its one
// plane, without a range.
TEST(PictureDescription, CountsAgreeWithTheirNouns) {
    const struct {
        std::int32_t NX, NZ;
        const char* sections;
        const char* levels;
    } cases[] = {
        {20, 20, "41 сечение плоскостями", "39 уровней z"},
        {1, 1, "3 сечения плоскостями", "1 уровень z = const, z = −1;"},
        {5, 11, "11 сечений плоскостями", "21 уровень z"},
        {500, 2, "1001 сечение плоскостями", "3 уровня z"},
        {6, 7, "13 сечений плоскостями", "13 уровней z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        const std::string text =
            describePicture(drawingOf(testing::plotParameters(1, 1, 1, -1, c.NX, c.NZ)), ',').text;
        // Only the fragment with the count is searched for, so changes elsewhere in the sentence
        // leave this test alone; the whole text is printed on failure.
        EXPECT_NE(text.find(c.sections), std::string::npos) << text;
        EXPECT_NE(text.find(c.levels), std::string::npos) << text;
    }
}

TEST(PictureDescription, GivesTheSameFactsAsFields) {
    Drawing drawing = drawingOf(shiftedParameters());
    drawing.options.axes = true;
    const PictureDescription d = describePicture(drawing, '.');
    EXPECT_EQ(d.surface, "z = (x − 3)²/2² − (y + 1)²/0.5² + 10");
    EXPECT_EQ(d.saddle, (std::array<double, 3>{3, -1, 10}));
    // The bounds are indexed by coordinate: 0 is x, 1 is y and 2 is z.
    EXPECT_DOUBLE_EQ(d.bounds[0].from, 1.5);
    EXPECT_DOUBLE_EQ(d.bounds[0].to, 4.5);
    EXPECT_DOUBLE_EQ(d.bounds[2].from, 8);
    // the top of the drawn region: z0 + P^2/a^2 at x = x0 +- p, y = y0
    EXPECT_DOUBLE_EQ(d.bounds[2].to, 10 + 1.5 * 1.5 / 4);
    // the widest |y - y0| on the drawn part: at x = x0 +- p on the lower plane
    EXPECT_NEAR(d.bounds[1].to - -1, 0.5 * std::sqrt(1.5 * 1.5 / 4 + 2), 1e-12);
    // An assertion and not an expectation, because the loop below indexes the five expected rows
    // by the position of each family.
    ASSERT_EQ(d.families.size(), 5u);
    // Families of a single plane have equal ends. The axes lie in no common plane, so their plane
    // is empty and both ends are 0. The last level is the seventh of eight steps from z0 = 10 up
    // to 10.5625, which is 10.4921875.
    const struct {
        const char* name;
        std::optional<char> plane;
        std::size_t count;
        double from, to;
    } expected[] = {{"x-sections", 'x', 13, 1.5, 4.5},
                    {"levels", 'z', 15, 8, 10 + 7 * (1.5 * 1.5 / 4) / 8},
                    {"parabola", 'y', 1, -1, -1},
                    {"z0-lines", 'z', 1, 10, 10},
                    {"axes", std::nullopt, 3, 0, 0}};
    for (std::size_t k = 0; k < d.families.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        EXPECT_EQ(d.families[k].family->name, expected[k].name);
        EXPECT_EQ(d.families[k].plane, expected[k].plane);
        EXPECT_EQ(d.families[k].count, expected[k].count);
        EXPECT_DOUBLE_EQ(d.families[k].planes.from, expected[k].from);
        EXPECT_DOUBLE_EQ(d.families[k].planes.to, expected[k].to);
    }
}

} // namespace
} // namespace saddleplot
