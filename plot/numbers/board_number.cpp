// Numbers for people: the digits correctly rounded by the standard library's conversions (our
// exact ones where it has none, and beyond the double's range), laid out as a teacher writes
// them. Core, standard C++ only.
#include "board_number.h"

#include "decimal_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace saddleplot {

namespace {

using decimal::RoundedDecimal;

constexpr std::string_view kMinus = "\u2212";    // a typeset minus
constexpr std::int64_t kLeastFixedExponent = -5; // 0,00001 is still written out
constexpr std::int64_t kMostFixedExponent = 14;  // and everything below 10^15

// The magnitude's first `digits` significant digits, rounded, and the exponent of the first.
RoundedDecimal roundedDigits(double magnitude, int digits) {
    char buffer[64];
    const char* const end = decimal::toChars(buffer, buffer + sizeof buffer, magnitude,
                                             std::chars_format::scientific, digits - 1)
                                .ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer)); // d.ddde+XX
    const std::size_t e = text.find('e');
    RoundedDecimal rounded;
    for (char c : text.substr(0, e))
        if (c != '.')
            rounded.digits += c;
    const std::string_view exponent = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), rounded.exponent);
    return rounded;
}

bool fitsDouble(const WideDouble& value) {
    return value.exponent() >= -1022 && value.exponent() <= 1023;
}

RoundedDecimal roundedDigits(const WideDouble& magnitude, int digits) {
    if (fitsDouble(magnitude))
        return roundedDigits(magnitude.stored(), digits);
    // significand * 2^exponent with a significand of 53 bits: a whole number times 2^-52.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(magnitude.significand(), 52));
    return decimal::roundedDecimal(mantissa, magnitude.exponent() - 52, digits);
}

// The magnitude rounded to a whole number, its digits and the exponent of the first.
RoundedDecimal wholeDigits(double magnitude) {
    char buffer[32]; // below 10^15 as it is
    const char* const end =
        decimal::toChars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 0)
            .ptr;
    std::string digits(buffer, static_cast<std::size_t>(end - buffer));
    const auto exponent = static_cast<std::int64_t>(digits.size()) - 1;
    return {std::move(digits), exponent};
}

// The digits as the board writes a finite nonzero magnitude: `digits` of them, or the whole
// integer part where it is longer; no trailing zeros.
RoundedDecimal boardDigits(double magnitude, int digits) {
    RoundedDecimal rounded = roundedDigits(magnitude, digits);
    if (rounded.exponent >= digits && rounded.exponent <= kMostFixedExponent)
        rounded = wholeDigits(magnitude);
    const std::size_t last = rounded.digits.find_last_not_of('0');
    rounded.digits.resize(last == std::string::npos ? 1 : last + 1);
    return rounded;
}

RoundedDecimal boardDigits(const WideDouble& magnitude, int digits) {
    if (fitsDouble(magnitude))
        return boardDigits(magnitude.stored(), digits);
    RoundedDecimal rounded = roundedDigits(magnitude, digits);
    const std::size_t last = rounded.digits.find_last_not_of('0');
    rounded.digits.resize(last == std::string::npos ? 1 : last + 1);
    return rounded;
}

std::string superscript(std::int64_t exponent) {
    static constexpr std::string_view kDigits[] = {"⁰", "¹", "²", "³", "⁴",
                                                   "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (char c : std::to_string(exponent < 0 ? -exponent : exponent))
        text += kDigits[c - '0'];
    return text;
}

// How a number's sign and power of ten are written: on the board, or in a field.
struct Notation {
    std::string_view minus;
    std::string (*power)(std::int64_t exponent);
};
const Notation kBoard{
    kMinus, [](std::int64_t exponent) { return std::string("·10").append(superscript(exponent)); }};
const Notation kField{
    "-", [](std::int64_t exponent) { return std::string("E").append(std::to_string(exponent)); }};

// "272,75", "0,0000123457", "1500", "1,5·10⁻⁸".
std::string written(bool negative, const RoundedDecimal& rounded, char mark,
                    const Notation& notation = kBoard) {
    const std::string& digits = rounded.digits;
    const auto count = static_cast<std::int64_t>(digits.size());
    const std::int64_t exponent = rounded.exponent;
    std::string text(negative ? notation.minus : "");
    if (exponent < kLeastFixedExponent || exponent > kMostFixedExponent) {
        text += digits.front();
        if (count > 1)
            text.append(1, mark).append(digits, 1);
        return text + notation.power(exponent);
    }
    if (exponent < 0)
        return text.append("0").append(1, mark).append(static_cast<std::size_t>(-exponent - 1),
                                                       '0') +
               digits;
    if (exponent + 1 >= count)
        return text + digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    return text + digits.substr(0, integerDigits) + mark + digits.substr(integerDigits);
}

// The product of two digit strings, as digits without leading zeros.
std::string product(const std::string& a, const std::string& b) {
    std::vector<int> sum(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            sum[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = sum.size(); k-- > 1;) {
        sum[k - 1] += sum[k] / 10;
        sum[k] %= 10;
    }
    std::string digits;
    for (int digit : sum)
        if (!digits.empty() || digit != 0)
            digits += static_cast<char>('0' + digit);
    return digits.empty() ? "0" : digits;
}

// The value digits * 10^(exponent - digits + 1) as digits without trailing zeros and the power
// of ten of the last one.
std::pair<std::string, std::int64_t> normalised(std::string digits, std::int64_t lastPower) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++lastPower;
    }
    return {digits, lastPower};
}

} // namespace

std::string boardNumber(double value, char mark, int digits) {
    if (std::isnan(value))
        return "—";
    if (std::isinf(value))
        return value < 0 ? "−∞" : "∞";
    if (value == 0)
        return "0";
    return written(value < 0, boardDigits(std::fabs(value), std::max(digits, 1)), mark);
}

std::string editableNumber(double value, char mark) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    return written(value < 0, boardDigits(std::fabs(value), kBoardDigits), mark, kField);
}

std::string boardNumber(const WideDouble& value, char mark, int digits) {
    if (value.significand() == 0)
        return "0";
    return written(value.significand() < 0, boardDigits(abs(value), std::max(digits, 1)), mark);
}

std::string tickNumber(double value, std::int64_t power, char mark) {
    if (!std::isfinite(value) || value == 0)
        return boardNumber(value, mark);
    // As many digits as reach down to the spacing's: fewer where the value is 1.0 or 0.60,
    // which the board writes 1 and 0,6.
    const auto leading = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(value))));
    return boardNumber(value, mark,
                       static_cast<int>(std::clamp<std::int64_t>(leading - power + 1, 1, 17)));
}

std::optional<std::string> shortRoot(const WideDouble& square, char mark) {
    if (square.significand() == 0)
        return "0";
    if (square.significand() < 0)
        return std::nullopt;
    const WideDouble root = sqrt(square);
    const RoundedDecimal s = boardDigits(square, kBoardDigits);
    const RoundedDecimal r = boardDigits(root, kBoardDigits);
    const auto lastPower = [](const RoundedDecimal& d) {
        return d.exponent - static_cast<std::int64_t>(d.digits.size()) + 1;
    };
    if (normalised(product(r.digits, r.digits), 2 * lastPower(r)) !=
        normalised(s.digits, lastPower(s)))
        return std::nullopt;
    return written(false, r, mark);
}

} // namespace saddleplot
