#include "palette_setting.h"

#include <QSettings>

namespace saddleplot {

namespace {

const QString kKey = QStringLiteral("picture/palette");
const QString kColourBlind = QStringLiteral("colour-blind");
const QString kStandard = QStringLiteral("standard");

QSettings settings() {
    return QSettings(QStringLiteral("saddleplot"), QStringLiteral("saddleplot"));
}

} // namespace

PaletteChoice savedPaletteChoice() {
    return settings().value(kKey).toString() == kColourBlind ? PaletteChoice::ColourBlind
                                                             : PaletteChoice::Standard;
}

void savePaletteChoice(PaletteChoice choice) {
    settings().setValue(kKey, choice == PaletteChoice::ColourBlind ? kColourBlind : kStandard);
}

} // namespace saddleplot
