#pragma once

#include <charconv>

// Conversions between doubles and decimal text on exact big-integer arithmetic: our own
// stand-ins for the floating-point std::from_chars and std::to_chars with a precision, for
// standard libraries that lack them (the WebAssembly build's). They give the same values, bit
// for bit, and the same texts, character for character, at a fraction of the speed, which
// the few numbers of a press never notice.
namespace saddleplot::decimal {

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

} // namespace saddleplot::decimal
