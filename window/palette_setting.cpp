// The palette choice in the window's saved settings. Window (Qt Widgets).
#include "palette_setting.h"

#include "saved_settings.h"

namespace saddleplot {

namespace {

const QString kKey = QStringLiteral("picture/palette");
const QString kColourBlind = QStringLiteral("colour-blind");
const QString kStandard = QStringLiteral("standard");

} // namespace

PaletteChoice savedPaletteChoice() {
    return savedSettings().value(kKey).toString() == kColourBlind ? PaletteChoice::ColourBlind
                                                                  : PaletteChoice::Standard;
}

void savePaletteChoice(PaletteChoice choice) {
    savedSettings().setValue(kKey, choice == PaletteChoice::ColourBlind ? kColourBlind : kStandard);
}

} // namespace saddleplot
