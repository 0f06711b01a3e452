// The families' colours for each palette and background; the table of curve families
// (curve.h) says which colour is whose. Core, standard C++ only.
#include "palette.h"

namespace saddleplot {

namespace {

// The standard colours swap only the highlighted lines for blue on the window's background,
// where yellow would hardly show. The straight lines, drawn only on request, are orange and
// lavender, darker on the window's grey.
constexpr Palette kStandard{colors::kRed,   colors::kYellow, colors::kGreen, colors::kAqua,
                            colors::kWhite, 0xFF8C00,        0xB266FF};
constexpr Palette kStandardInverted{colors::kRed,   colors::kBlue, colors::kGreen, colors::kAqua,
                                    colors::kWhite, 0xC05000,      0x7A1FBF};

// Chosen for colour-blind readers: under simulated protanopia, deuteranopia and tritanopia as
// under normal vision, any two families differ, and each differs from its background, by a
// CIEDE2000 distance of at least 23, on black as on the window's grey; the straight lines drawn
// on request, which had to find room among the others, keep at least 15 from everything. Each
// stands out from its background as WCAG asks of text on black (4.5:1) and of graphics on grey
// (3:1), and the lines of z = z0 most of all, after the axes. Sections and levels are orange
// against blue, the pair told apart by every kind of colour vision. On grey the colours darken; the
// light green of the lines gives way to navy, as yellow gives way to blue in the standard colours,
// and the axes turn dark; never quite black, which "inv" would make see-through.
constexpr Palette kColourBlind{0xE64010,          // vermillion
                               0x9EFF5D,          // light green
                               0x6699F7,          // cornflower blue
                               0xBC9697,          // rosy grey
                               0xFFFFFF,          // white
                               0xB35599,          // orchid
                               0xB5C3DD};         // pale steel blue
constexpr Palette kColourBlindInverted{0xAA1500,  // dark vermillion
                                       0x00006D,  // navy
                                       0x2050E5,  // blue
                                       0x886A75,  // greyish mauve
                                       0x221216,  // near black
                                       0x6F3C3C,  // brown
                                       0x1E485A}; // dark teal

} // namespace

Palette paletteFor(PaletteChoice choice, bool transparentBackground) {
    if (choice == PaletteChoice::ColourBlind)
        return transparentBackground ? kColourBlindInverted : kColourBlind;
    return transparentBackground ? kStandardInverted : kStandard;
}

} // namespace saddleplot
