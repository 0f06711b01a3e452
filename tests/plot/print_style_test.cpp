// The print style: its looks told apart in greyscale and readable on white, the print SVG's
// paper, strokes and dashes, and its caption and legend in the user's numbers.
#include "print_style.h"
#include "svg_path_data.h"
#include "svg_picture.h"
#include "test_parameters.h"
#include "test_window.h"
#include "vector_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace saddleplot {
namespace {

// sRGB to CIELAB lightness and to relative luminance, from their definitions.
double luminance(Rgb rgb) {
    // Undoes the sRGB transfer curve for one channel from 0 to 255, because the weights below
    // apply to linear light.
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so white has luminance 1 and black 0.
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) +
           0.0722 * linear(rgb & 0xFF);
}

double lightness(Rgb rgb) {
    const double y = luminance(rgb);
    // The cube root would turn negative near black, so a straight line takes over there. Both
    // branches give 8 at the threshold: the cube root of 216 / 24389 is 6 / 29, and 116 * 6 / 29 -
    // 16 = 8. White comes out as 100.
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

std::string hex(Rgb rgb) {
    // Room for the hash sign, six digits and the terminating zero, which a 24-bit colour fills
    // exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return text;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after the last match, so overlapping matches would be
    // counted too.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The frame is computed from the same parameters that go into the drawing, so the two cannot
// disagree.
Drawing drawingOf(PlotParameters p, DrawingOptions options) {
    return {p, ViewFrame::from(p), options};
}

// a = 2, saddle point (1, -2, 0.5), x = 3 (and its mirror x = -1), z = -4
PlotParameters teachersSaddle() {
    // The last two arguments are distances from the saddle point, not positions: 1 ± 2 gives the
    // planes x = -1 and x = 3, and 0.5 - 4.5 gives z = -4.
    PlotParameters p = testing::plotParameters(2, 1, 2, -4.5);
    p.X0 = 1, p.Y0 = -2, p.Z0 = 0.5;
    return p;
}

TEST(PrintStyle, LooksDifferInGreyscaleAndReadOnWhite) {
    for (const PrintLookFacts& one : kPrintLooks) {
        SCOPED_TRACE(one.legend);
        // WCAG's 3:1 for graphics against white paper, but for the straight lines: 3:1 leaves
        // lightnesses up to 61, which the others fill at 15 apart
        if (one.look != PrintLook::Rulings) {
            // White has luminance 1, hence 1.05 on top; the ratio reaches 3 when the colour's
            // luminance is 0.30 or less.
            EXPECT_GE(1.05 / (luminance(one.colour) + 0.05), 3.0) << hex(one.colour);
        }
        for (const PrintLookFacts& other : kPrintLooks) {
            // Looks are told apart by address, so a look is not compared with itself. Each pair is
            // met twice, once from either side.
            if (&one != &other) {
                EXPECT_GT(std::abs(lightness(one.colour) - lightness(other.colour)), 15.0)
                    << hex(one.colour) << " and " << hex(other.colour);
            }
        }
    }
    // line styles tell them apart too: the levels and the parabola in two kinds of dashes,
    // the lines of z = z0 thickest
    EXPECT_TRUE(factsOf(PrintLook::Levels).dashed());
    EXPECT_TRUE(factsOf(PrintLook::Parabola).dashed());
    EXPECT_NE(factsOf(PrintLook::Levels).dashes, factsOf(PrintLook::Parabola).dashes);
    // the light straight lines in dashes of their own, and wider than the thin lines
    EXPECT_TRUE(factsOf(PrintLook::Rulings).dashed());
    for (PrintLook other : {PrintLook::Levels, PrintLook::Parabola})
        EXPECT_NE(factsOf(PrintLook::Rulings).dashes, factsOf(other).dashes);
    EXPECT_GT(factsOf(PrintLook::Rulings).width, factsOf(PrintLook::Sections).width);
    for (const PrintLookFacts& look : kPrintLooks) {
        if (look.look != PrintLook::SaddleLines) {
            EXPECT_LT(look.width, factsOf(PrintLook::SaddleLines).width) << look.legend;
        }
    }
    EXPECT_EQ(factsOf(PrintLook::Axes).colour, colors::kBlack);
}

TEST(PrintStyle, FamiliesTakeTheirLooks) {
    // Z0Line stands here with both values of the flag because its look depends on it.
    const struct {
        Family family;
        bool highlight;
        PrintLook look;
    } cases[] = {
        {Family::XSection, true, PrintLook::Sections},
        {Family::Z0Line, true, PrintLook::SaddleLines},
        {Family::Z0Line, false, PrintLook::Levels}, // "z = z0" off: drawn as a level
        {Family::LevelBelow, true, PrintLook::Levels},
        {Family::LevelAbove, true, PrintLook::Levels},
        {Family::Parabola, true, PrintLook::Parabola},
        {Family::Axis, true, PrintLook::Axes},
        {Family::RulingFirst, true, PrintLook::Rulings},
        {Family::RulingSecond, false, PrintLook::Rulings},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printLookOf(c.family, c.highlight), c.look)
            << familyName(c.family) << (c.highlight ? "" : " with z = z0 off");
    }
}

TEST(PrintStyle, SvgOnWhitePaperWithEveryFamilyInItsLook) {
    testing::BoxText boxText;
    // The same expectations hold for both values of the flag: it must not reach the paper, the
    // strokes or the letters of the print.
    for (const bool inv : {false, true}) {
        SCOPED_TRACE(inv ? "inv" : "black");
        const Drawing drawing =
            drawingOf(testing::plotParameters(), {true, true, inv, PaletteChoice::Standard, 4});
        // One picture feeds both the print and the screen document below, so a difference between
        // their curves can come only from the writing of the SVG.
        const VectorPicture picture = vectorPicture(drawing, boxText);
        const PrintSheet sheet = printSheet(drawing, '.');
        const std::string svg = svgDocument(picture, sheet);
        // white paper behind everything, never black, and as tall as the sheet
        EXPECT_NE(svg.find("<title>Гиперболический параболоид</title>\n<defs>"), std::string::npos);
        const std::string height = std::to_string(static_cast<int>(sheet.height));
        EXPECT_EQ(count(svg, "<rect width=\"500\" height=\"" + height + "\" fill=\"#ffffff\""), 1u);
        // Matches a self-closing element filled with black, such as a background rectangle. The
        // black letters are not caught, as their opening tags end without the slash.
        EXPECT_EQ(count(svg, "#000000\" stroke=\"none\"/>"), 0u);
        EXPECT_NE(svg.find("height=\"" + height + "px\" viewBox=\"0 0 500 " + height + "\""),
                  std::string::npos);

        // the same curves as on screen, each in its look's stroke
        const std::string screen = svgDocument(picture);
        const auto printData = testing::pathDataOf(svg);
        const auto screenData = testing::pathDataOf(screen);
        // The legend adds one sample path for each entry, after the picture's own curves, so the
        // loop below compares the leading paths. The size check has to be fatal, or the loop could
        // index past the end.
        ASSERT_EQ(printData.size(), screenData.size() + sheet.legend.size());
        for (std::size_t c = 0; c < screenData.size(); ++c)
            EXPECT_EQ(printData[c], screenData[c]);
        // The path counts are the family's curves plus one legend sample: 41 red sections, 4 rays,
        // 20 levels below and 19 above, 1 parabola, 3 axes and 4 + 4 straight lines. Ending the
        // text with d= pins the whole attribute list, so an extra width or dash on a plain stroke
        // would fail.
        const std::map<std::string, std::size_t> strokes{
            {"stroke=\"#d51e1e\" d=", 41 + 1},
            {"stroke=\"#0b1f64\" stroke-width=\"2.5\" d=", 4 + 1},
            {"stroke=\"#2daa2a\" stroke-linecap=\"butt\" stroke-dasharray=\"6 3 6 3\" d=",
             20 + 19 + 1},
            {"stroke=\"#025151\" stroke-width=\"2\" stroke-linecap=\"butt\" "
             "stroke-dasharray=\"10 3 2 3\" d=",
             1 + 1},
            {"stroke=\"#000000\" d=", 3 + 1},
            {"stroke=\"#ffb300\" stroke-width=\"2\" stroke-linecap=\"butt\" "
             "stroke-dasharray=\"12 4 12 4\" d=",
             4 + 4 + 1},
        };
        for (const auto& [stroke, paths] : strokes)
            EXPECT_EQ(count(svg, "<path " + stroke), paths) << stroke;
        // the letters in black on their white boxes
        EXPECT_EQ(count(svg, "fill=\"#ffffff\" stroke=\"none\"/>\n<text "), 3u);
        // Three axis letters, two caption lines and six legend labels.
        EXPECT_EQ(count(svg, "px\" fill=\"#000000\" stroke=\"none\">"), 3u + 2 + 6);
    }
}

TEST(PrintStyle, WithoutZ0TheLinesOfZ0AreLevelsAndTheLegendSaysSo) {
    testing::BoxText boxText;
    // The first option is the axes and the second the highlighting of z = z0; both are off here.
    const Drawing drawing = drawingOf(testing::plotParameters(), {false, false, false});
    const PrintSheet sheet = printSheet(drawing, '.');
    // A vector keeps the order, so the sequence of the legend entries is checked along with their
    // presence.
    std::vector<PrintLook> looks;
    for (const PrintLegendEntry& entry : sheet.legend)
        looks.push_back(entry.look);
    // no axes without "Оси", no entry of its own for the lines of z = z0
    EXPECT_EQ(looks, (std::vector{PrintLook::Sections, PrintLook::Levels, PrintLook::Parabola}));
    const std::string svg = svgDocument(vectorPicture(drawing, boxText), sheet);
    // The 4 rays join the 39 levels in the same stroke, and the legend sample makes 44.
    EXPECT_EQ(count(svg, "<path stroke=\"#2daa2a\""), 4u + 20 + 19 + 1);
    EXPECT_EQ(count(svg, "Пара прямых z = z0"), 0u);
    EXPECT_NE(svg.find(">Сечения z = const</text>"), std::string::npos);
}

TEST(PrintStyle, CaptionWritesTheUsersNumbers) {
    // The caption drops what a person would not write: a divisor of 1, a zero shift and a zero
    // constant. A saddle point at y = -2 turns into (y + 2), and the separator changes the
    // decimals alone.
    const struct {
        const char* name;
        PlotParameters p;
        char separator;
        const char* equation;
        const char* planes;
    } cases[] = {
        {"comma and a saddle point off the origin", teachersSaddle(), ',',
         "z = (x − 1)²/2² − (y + 2)² + 0,5", "Ограничена плоскостями x = −1, x = 3, z = −4"},
        {"point", teachersSaddle(), '.', "z = (x − 1)²/2² − (y + 2)² + 0.5",
         "Ограничена плоскостями x = −1, x = 3, z = −4"},
        {"the origin", testing::plotParameters(1, 1.5, 1, -1), ',', "z = x² − y²/1,5²",
         "Ограничена плоскостями x = −1, x = 1, z = −1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintSheet sheet = printSheet(drawingOf(c.p, {}), c.separator);
        ASSERT_EQ(sheet.caption.size(), 2u);
        EXPECT_EQ(sheet.caption[0].text, c.equation);
        EXPECT_EQ(sheet.caption[1].text, c.planes);
    }
    // A negative height must join the equation with a minus sign instead of a plus followed by a
    // negative number.
    PlotParameters below = teachersSaddle();
    below.Z0 = -0.25;
    EXPECT_EQ(printSheet(drawingOf(below, {}), ',').caption[0].text,
              "z = (x − 1)²/2² − (y + 2)² − 0,25");
}

TEST(PrintStyle, SheetLaysCaptionAndLegendUnderThePictureWithinItsWidth) {
    PlotParameters huge = teachersSaddle();
    // Long digits and exponents make the caption lines as wide as they are likely to get, so the
    // text has to shrink or be shortened to fit.
    huge.X0 = 1.23456789012345e-5, huge.Y0 = -9.87654321098765e-7, huge.Z0 = 1e-300;
    for (const PlotParameters& p : {teachersSaddle(), huge}) {
        const PrintSheet sheet = printSheet(
            drawingOf(p, {true, true, false, PaletteChoice::Standard, kDefaultRulings}), ',');
        // Starts at the bottom of the picture, so the first caption line must clear the raster;
        // from then on it holds the previous baseline.
        double lowest = kPlotSize;
        for (const PrintText& text : sheet.caption) {
            EXPECT_GT(text.baseline.y, lowest + text.pixelSize / 2) << text.text;
            lowest = text.baseline.y;
            // at half an em for each character it fits the width
            const auto characters = std::count_if(text.text.begin(), text.text.end(), [](char c) {
                // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx
                // and are skipped. A Cyrillic letter takes two bytes and the minus sign three, yet
                // each counts once.
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            EXPECT_LE(text.baseline.x + 0.5 * text.pixelSize * static_cast<double>(characters),
                      kPlotSize)
                << text.text;
        }
        // With the axes, z = z0 and the straight lines switched on, every look has its entry.
        ASSERT_EQ(sheet.legend.size(), kPrintLooks.size());
        std::set<std::pair<double, double>> places;
        for (const PrintLegendEntry& entry : sheet.legend) {
            EXPECT_GT(entry.label.baseline.y, lowest);
            EXPECT_LT(entry.label.baseline.y, sheet.height);
            EXPECT_LT(entry.to.x, entry.label.baseline.x);
            // The insertion fails when two samples start at the same point, which would draw one
            // legend entry over another.
            EXPECT_TRUE(places.insert({entry.from.x, entry.from.y}).second);
        }
    }
}

} // namespace
} // namespace saddleplot
