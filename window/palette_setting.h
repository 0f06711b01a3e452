// The palette the user chose, remembered between runs.
#pragma once

#include "palette.h"

namespace saddleplot {

// The palette the user chose last, kept between runs; the standard one until a choice is made.
PaletteChoice savedPaletteChoice();
void savePaletteChoice(PaletteChoice choice);

} // namespace saddleplot
