// The parameter fields' numbers as text: reading reals and counts exactly as the window
// takes them, and the number formats of the messages and the files. Core, standard C++ only.
#include "number_text.h"

#include "decimal_conversion.h"
#include "plot_errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace saddleplot {

namespace {

constexpr std::size_t kMaxFieldLength = 255; // characters; longer texts are never numbers

[[noreturn]] void rejectReal(std::string_view text) {
    throw ConversionError("\"" + std::string(text) + "\" is an invalid float");
}

[[noreturn]] void rejectCount(std::string_view text) {
    throw ConversionError("\"" + std::string(text) + "\" is an invalid integer");
}

// Whether a validated real text that does not fit a double lies above its range (rather
// than below the smallest denormal): the decimal exponent of its first significant digit.
bool isBeyondDoubleRange(std::string_view text) {
    const decimal::DecimalNumber number = decimal::scanDecimalNumber(text, true);
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return false; // zero fits
    const auto integerDigits =
        static_cast<std::int64_t>(number.digits.size()) - number.digitsAfterPoint;
    const std::int64_t leadingPosition = integerDigits - 1 - static_cast<std::int64_t>(first);
    return leadingPosition + number.exponent >= 0;
}

// The whole text is: optional sign, digits with at most one ".", at least one digit, and
// an optional exponent with at least one digit.
bool isRealNumber(std::string_view text) {
    const std::size_t length = decimal::scanDecimalNumber(text, true).length;
    return length > 0 && length == text.size();
}

// The standard library's conversion of doubles where it has it, our exact one elsewhere (the
// WebAssembly build): both give the same values.
std::from_chars_result readDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return decimal::fromChars(first, last, value);
#endif
}

// "2.500" -> "2.5", "3.000" -> "3"; a text without a point stays as it is.
std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

} // namespace

double parseRealField(std::string_view text, char decimalSeparator) {
    std::string s(text);
    if (const auto at = s.find(decimalSeparator); at != std::string::npos)
        s[at] = '.';
    const auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0, last = s.size();
    while (first < last && isTrimmed(s[first]))
        ++first;
    while (last > first && isTrimmed(s[last - 1]))
        --last;
    const std::string_view number = std::string_view(s).substr(first, last - first);
    if (number.size() > kMaxFieldLength || !isRealNumber(number))
        rejectReal(text);

    // from_chars takes no leading "+"; it rounds correctly and ignores the locale.
    const bool negative = number.front() == '-';
    const std::string_view unsignedNumber =
        (number.front() == '+' || negative) ? number.substr(1) : number;
    double value = 0.0;
    const auto [end, error] =
        readDouble(unsignedNumber.data(), unsignedNumber.data() + unsignedNumber.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (isBeyondDoubleRange(unsignedNumber))
            throw FloatingPointOverflow();
        value = 0.0; // below the smallest denormal: rounds to zero
    } else if (error != std::errc() || end != unsignedNumber.data() + unsignedNumber.size()) {
        rejectReal(text);
    }
    return negative ? -value : value;
}

std::int32_t parseCountField(std::string_view text) {
    if (text.size() > kMaxFieldLength)
        rejectCount(text);
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size()) {
        switch (text[i]) {
        case '$':
        case 'x':
        case 'X':
            base = 16, ++i;
            break;
        case '&':
            base = 8, ++i;
            break;
        case '%':
            base = 2, ++i;
            break;
        case '0':
            if (i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
                base = 16, i += 2;
            break;
        default:
            break;
        }
    }
    if (i == text.size())
        rejectCount(text);

    // Decimal numbers must fit the signed range; the other bases may use all 32 bits.
    const std::uint64_t limit = base == 10 ? (negative ? 2147483648u : 2147483647u) : 0xFFFFFFFFu;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit >= base)
            rejectCount(text);
        magnitude =
            magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            rejectCount(text);
    }
    // Two's complement on 32 bits: "$FFFFFFFF" is -1 and "-$FFFFFFFF" is 1.
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

std::string decimalNotation(double value, int decimals) {
    char buffer[400];
    const auto end =
        decimal::toChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    const std::string text = withoutTrailingZeros(std::string(buffer, end));
    return text == "-0" ? "0" : text;
}

std::string formatMessageNumber(double value, char decimalSeparator) {
    const auto withSeparator = [decimalSeparator](std::string s) {
        if (const auto at = s.find('.'); at != std::string::npos)
            s[at] = decimalSeparator;
        return s;
    };
    char buffer[400];
    const double magnitude = value < 0 ? -value : value;
    bool exponentForm = value != 0 && magnitude < 0.00001;
    if (!exponentForm) { // the integer part, minus sign included, may take 15 characters
        const auto end = decimal::toChars(buffer, buffer + sizeof buffer, std::trunc(value),
                                          std::chars_format::fixed, 0)
                             .ptr;
        exponentForm = end - buffer > 15;
    }

    if (exponentForm) {
        const auto end = decimal::toChars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, 14)
                             .ptr;
        const std::string text(buffer, end);
        const auto e = text.find('e');
        std::string mantissa = withoutTrailingZeros(text.substr(0, e));
        const bool negativeExponent = text[e + 1] == '-';
        std::string exponent = text.substr(e + 2);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        return withSeparator(mantissa) + "E" + (negativeExponent ? "-" : "") + exponent;
    }

    const auto end =
        decimal::toChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15).ptr;
    std::string text(buffer, end);
    text.resize(std::min<std::size_t>(text.size(), text.front() == '-' ? 17 : 16));
    return withSeparator(withoutTrailingZeros(text));
}

} // namespace saddleplot
