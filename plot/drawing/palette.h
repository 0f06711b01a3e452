// The colour schemes of the curve families: the standard one and one for colour-blind eyes,
// each on the black raster and on the window's light background.
#pragma once

#include "colours.h"

namespace saddleplot {

// Which colours the families are drawn in.
enum class PaletteChoice {
    Standard,    // red sections, green levels, aqua parabola, white axes
    ColourBlind, // told apart under every common colour-vision deficiency, too
};

// The colour of each family, for one background.
struct Palette {
    Rgb xSections = 0;
    Rgb saddleLines = 0; // the lines of z = z0 when highlighted ("z = z0")
    Rgb levels = 0;      // and the lines of z = z0 when not
    Rgb parabola = 0;
    Rgb axes = 0;
    Rgb rulingsFirst = 0; // the straight lines of the first family, when drawn
    Rgb rulingsSecond = 0;
};

// The colours for the black raster, or with "inv" for the window's light background.
Palette paletteFor(PaletteChoice choice, bool transparentBackground);

} // namespace saddleplot
