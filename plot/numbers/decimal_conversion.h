// Conversions between doubles and decimal text on exact big-integer arithmetic: our own
// stand-ins for the floating-point std::from_chars and std::to_chars with a precision, for
// standard libraries that lack them (the WebAssembly build's). They give the same values, bit
// for bit, and the same texts, character for character, at a fraction of the speed, which
// the few numbers of a press never notice.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace saddleplot::decimal {

// The parts of a decimal number at the start of a text: an optional sign ("+" only where
// allowed), digits with at most one ".", at least one digit, and an optional exponent (e or E,
// optional sign, at least one digit; without a digit it is not part of the number). The
// number's value is digits * 10^(exponent - digitsAfterPoint).
struct DecimalNumber {
    std::size_t length = 0; // characters of the number; 0 where the text starts with none
    bool negative = false;
    std::string digits; // every digit of the mantissa, the point left out
    std::int64_t digitsAfterPoint = 0;
    std::int64_t exponent = 0; // saturated at +-10^9: beyond, only the sign and size matter
};
DecimalNumber scanDecimalNumber(std::string_view text, bool plusAllowed);

// As std::from_chars(first, last, value, std::chars_format::general), save that "inf" and
// "nan" are not numbers here: an optional "-", digits with at most one ".", at least one
// digit, and an optional exponent (e or E, optional sign, digits), the longest such prefix.
// The value is the double nearest to the text, ties to even. Beyond the double range, and
// for a text whose value rounds to zero without being zero, ec is result_out_of_range and
// value is left alone, as with the standard one.
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// As std::to_chars(first, last, value, std::chars_format::fixed, precision): printf's "%.*f".
std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision);

// As std::to_chars(first, last, value, std::chars_format::scientific, precision): printf's
// "%.*e".
std::to_chars_result toCharsScientific(char* first, char* last, double value, int precision);

// std::to_chars with a format (fixed or scientific) and a precision where the standard library
// has it, our own above where it has not: the same texts either way.
std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                             int precision);

// The value mantissa * 2^binaryExponent rounded to `significant` (at least 1) decimal digits,
// ties to even: those digits, and the decimal exponent of the first. Exact for any exponent,
// far beyond the double's range too (as a wide number's square reaches), at a cost that grows
// with the exponent's size.
struct RoundedDecimal {
    std::string digits;
    std::int64_t exponent = 0;
};
RoundedDecimal roundedDecimal(std::uint64_t mantissa, std::int64_t binaryExponent, int significant);

} // namespace saddleplot::decimal
