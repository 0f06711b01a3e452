// Reading and writing the numbers of the parameter fields. Locale-independent: the decimal
// separator is handed in, captured once when the program starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace saddleplot {

// A real field's text as a double. Accepts, after the first decimal separator is turned
// into "." and blanks and control characters are trimmed at both ends: optional sign,
// digits with at most one ".", at least one digit, optional exponent. Throws
// ConversionError ("\"TEXT\" is an invalid float") or FloatingPointOverflow.
double parseRealField(std::string_view text, char decimalSeparator);

// A count field's text as a 32-bit signed number: blanks and tabs in front, optional sign,
// then decimal digits to the end, or a hexadecimal ($, 0x, x), octal (&) or binary (%)
// number of up to 32 bits read as the signed number with the same bits. Throws
// ConversionError ("\"TEXT\" is an invalid integer").
std::int32_t parseCountField(std::string_view text);

// The value with this many decimals and a point, trailing zeros and a bare point dropped
// ("250.5", "-3", "1"), whatever the locale: for numbers in files.
std::string decimalNotation(double value, int decimals);

// The separator a locale gives (UTF-8), as the drawing command takes it: "." where it is not
// a single printable ASCII character.
inline char decimalSeparatorFrom(std::string_view localeSeparator) {
    if (localeSeparator.size() == 1 && localeSeparator.front() > ' ' &&
        localeSeparator.front() < 0x7F)
        return localeSeparator.front();
    return '.';
}

// x0 and z0 as the messages about the bounding planes show them: fixed notation cut to 15
// significant characters, or a short exponent form for tiny and huge values.
std::string formatMessageNumber(double value, char decimalSeparator);

} // namespace saddleplot
