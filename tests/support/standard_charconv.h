// The standard library's conversions of doubles in the shape of our exact ones
// (decimal_conversion.h), so that the tests and the fuzzer hold the two side by side. Only
// where the library has them.
#pragma once

#include <charconv>

#if defined(__cpp_lib_to_chars)
namespace saddleplot::standard {

inline std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}

inline std::to_chars_result toCharsScientific(char* first, char* last, double value,
                                              int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

} // namespace saddleplot::standard
#endif
