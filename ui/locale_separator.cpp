/*
 * Narrows the default QLocale's decimal point to a plain char.
 */
#include "locale_separator.h"

#include <QLocale>

namespace saddleplot {

char localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // A comma (0x2C) passes; the Arabic separator U+066B does not.
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7F)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

} // namespace saddleplot
