#include "palette.h"

namespace saddleplot {

namespace {

// The standard colours swap only the highlighted lines for blue on the window's background,
// where yellow would hardly show.
constexpr Palette kStandard{colors::kRed, colors::kYellow, colors::kGreen, colors::kAqua,
                            colors::kWhite};
constexpr Palette kStandardInverted{colors::kRed, colors::kBlue, colors::kGreen, colors::kAqua,
                                    colors::kWhite};

// From the Okabe-Ito palette, made for colour-blind readers: under simulated protanopia,
// deuteranopia and tritanopia as under normal vision, any two families differ, and each
// differs from its background, by a CIEDE2000 distance of at least 16 on black and 19 on the
// window's grey. On grey the light colours give way to darker ones of the same hue and the
// axes turn dark; never quite black, which "inv" would make see-through.
constexpr Palette kColourBlind{0xD55E00,          // vermillion
                               0x0072B2,          // blue
                               0x56B4E9,          // sky blue
                               0xF0E442,          // yellow
                               0xFFFFFF};         // white
constexpr Palette kColourBlindInverted{0x803800,  // dark vermillion
                                       0x00446B,  // dark blue
                                       0x56B4E9,  // sky blue
                                       0xE69F00,  // orange
                                       0x222222}; // near black

} // namespace

Palette paletteFor(PaletteChoice choice, bool transparentBackground) {
    if (choice == PaletteChoice::ColourBlind)
        return transparentBackground ? kColourBlindInverted : kColourBlind;
    return transparentBackground ? kStandardInverted : kStandard;
}

} // namespace saddleplot
