// The print style: how a picture looks on white paper, in colour or copied in greyscale. One
// table of each family's colour, width and dashes, and the caption and legend set under the
// picture, which the SVG, the PDF and the PNG all read. Core, standard C++ only.
#pragma once

#include "colours.h"
#include "curve.h"
#include "drawing.h"
#include "section_arcs.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// How a file draws the picture: as the screen shows it, or for paper.
enum class PictureStyle : std::uint8_t { Screen, Print };

// The families as paper tells them apart. The levels below and above the saddle point look
// alike, as on screen, and so do the lines of z = z0 with "z = z0" off; the straight lines of
// both families look alike too, their two directions telling them apart.
enum class PrintLook : std::uint8_t { Sections, SaddleLines, Levels, Parabola, Axes, Rulings };

struct PrintLookFacts {
    PrintLook look;
    // Every two looks' lightness (CIELAB L*) lies more than 15 apart, so that a greyscale copy
    // keeps them apart too, and each but the straight lines' has a contrast of at least 3:1
    // against white: 3:1 leaves lightnesses up to 61, which the five others fill.
    Rgb colour;
    double width;                 // units
    std::array<double, 4> dashes; // units: on, off, on, off; all 0 for a solid line
    std::string_view legend;      // its entry under the picture
    constexpr bool dashed() const { return dashes[0] > 0; }
};

// The lines of z = z0, the point of a lesson on ruled surfaces, are the thickest, and darkest
// after the black axes. The straight lines drawn on request are the one light colour, made up
// for by a wide dashed line.
inline constexpr std::array<PrintLookFacts, 6> kPrintLooks{{
    {PrintLook::Sections, 0xD51E1E, 1, {}, "Сечения x = const"},          // red, L* 46
    {PrintLook::SaddleLines, 0x0B1F64, 2.5, {}, "Пара прямых z = z0"},    // navy, L* 15
    {PrintLook::Levels, 0x2DAA2A, 1, {6, 3, 6, 3}, "Сечения z = const"},  // green, L* 61
    {PrintLook::Parabola, 0x025151, 2, {10, 3, 2, 3}, "Парабола y = y0"}, // teal, L* 31
    {PrintLook::Axes, colors::kBlack, 1, {}, "Оси координат"},            // L* 0
    // amber, L* 78
    {PrintLook::Rulings, 0xFFB300, 2, {12, 4, 12, 4}, "Прямолинейные образующие"},
}};

constexpr const PrintLookFacts& factsOf(PrintLook look) {
    return kPrintLooks[static_cast<std::size_t>(look)];
}

constexpr bool printLooksInOrder() {
    for (std::size_t at = 0; at < kPrintLooks.size(); ++at) {
        if (static_cast<std::size_t>(kPrintLooks[at].look) != at)
            return false;
    }
    return true;
}
static_assert(printLooksInOrder(), "factsOf looks a print look up by its number");

// What the surface hides, when hidden lines are asked for, on paper: in its family's colour, thin
// and finely dashed, unlike any family's own line, so that it reads as lying behind.
inline constexpr double kHiddenWidth = 0.75;                  // units
inline constexpr std::array<double, 2> kHiddenDashes{1.5, 2}; // units: on, off

// How a family's curves look on paper; highlightSaddleLines is the option "z = z0".
PrintLook printLookOf(Family family, bool highlightSaddleLines);

inline constexpr std::string_view kPrintFontFamily = "sans-serif";

// A line of text under the picture, set from the left end of its baseline.
struct PrintText {
    std::string text;
    VectorPoint baseline; // units
    double pixelSize = 0;
};

// One entry of the legend: a stretch of line in its look, and its text.
struct PrintLegendEntry {
    PrintLook look;
    VectorPoint from, to; // units
    PrintText label;
};

// What a print picture adds under the 500 x 500 picture: the surface's equation and the
// planes that bound it, in the user's numbers, and a legend of the looks the picture shows.
struct PrintSheet {
    double height = 0;                // units, the picture's 500 included
    bool highlightSaddleLines = true; // "z = z0"
    std::vector<PrintText> caption;
    std::vector<PrintLegendEntry> legend;

    PrintLook lookOf(Family family) const { return printLookOf(family, highlightSaddleLines); }
};

// decimalSeparator writes the numbers as the readout does.
PrintSheet printSheet(const Drawing& drawing, char decimalSeparator);

} // namespace saddleplot
