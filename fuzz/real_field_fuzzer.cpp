// Real field texts, each read with "." and with "," as the locale's decimal separator.
// Input: the field's text, raw bytes.
//
// Compared against a second, independent reading: a regular expression for the accepted
// form and the C library's strtod (the process runs in the "C" locale) for the value.
#include "fuzz_check.h"
#include "number_text.h"
#include "plot_errors.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

namespace {

using namespace saddleplot;

struct Expected {
    bool accepted = false;
    bool overflow = false;
    double value = 0;
};

Expected expectedReading(std::string text, char separator) {
    if (const auto at = text.find(separator); at != std::string::npos)
        text[at] = '.';
    const auto first = std::find_if(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > ' '; });
    const auto last = std::find_if(text.rbegin(), text.rend(), [](char c) {
                          return static_cast<unsigned char>(c) > ' ';
                      }).base();
    const std::string number = first < last ? std::string(first, last) : std::string();
    static const std::regex kReal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    Expected expected;
    if (number.size() > 255 || !std::regex_match(number, kReal))
        return expected;
    expected.accepted = true;
    errno = 0;
    expected.value = std::strtod(number.c_str(), nullptr);
    expected.overflow = errno == ERANGE && std::isinf(expected.value);
    return expected;
}

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void check(std::string_view text, char separator) {
    const Expected expected = expectedReading(std::string(text), separator);
    try {
        const double value = parseRealField(text, separator);
        FUZZ_CHECK(expected.accepted && !expected.overflow);
        FUZZ_CHECK(sameBits(value, expected.value)); // correctly rounded, sign of zero kept
        // The messages show x0 and z0 in a form that reads back as a number, though 15
        // digits of the largest doubles round up beyond the range.
        const std::string shown = formatMessageNumber(value, separator);
        FUZZ_CHECK(!shown.empty() && shown.size() <= 24);
        try {
            (void)parseRealField(shown, separator);
        } catch (const FloatingPointOverflow&) {
            FUZZ_CHECK(std::fabs(value) > 1.79769313486231e308);
        }
    } catch (const FloatingPointOverflow&) {
        FUZZ_CHECK(expected.overflow);
    } catch (const ConversionError& error) {
        FUZZ_CHECK(!expected.accepted);
        FUZZ_CHECK(error.message() == "\"" + std::string(text) + "\" is an invalid float");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, '.');
    check(text, ',');
    return 0;
}
