#pragma once

#include <string_view>

namespace saddleplot {

// The decimal separator of the user's locale, read once at start-up and handed to the
// drawing command.
char localeDecimalSeparator();

// The separator a locale gives (UTF-8), as the drawing command takes it: "." where it is not
// a single printable ASCII character. Shared with the browser page, so no Qt here.
inline char decimalSeparatorFrom(std::string_view localeSeparator) {
    if (localeSeparator.size() == 1 && localeSeparator.front() > ' ' &&
        localeSeparator.front() < 0x7F)
        return localeSeparator.front();
    return '.';
}

} // namespace saddleplot
