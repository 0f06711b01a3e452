// Exact decimal reading and writing of doubles on big integers, for standard libraries
// without floating-point from_chars/to_chars (the WebAssembly build's). Core, standard C++ only.
#include "decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Every step below is exact: a double is m * 2^e with integers m and e, and a decimal text is
// D * 10^E with integers D and E, so both directions come down to products, shifts and one
// division of non-negative integers, which big integers carry out without rounding. The only
// rounding is the final one, to nearest with ties to even, done on the exact quotient and
// remainder (reading) or on the exact decimal digits (writing).
namespace saddleplot::decimal {

namespace {

// A non-negative integer of any size, 32-bit limbs, least significant first, no leading zero
// limbs (so zero has no limbs).
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value) {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return limbs_.empty(); }

    int bitLength() const {
        if (limbs_.empty())
            return 0;
        return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
    }

    // *this = *this * factor + addend
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyByPowerOf5(std::int64_t exponent) {
        constexpr std::uint32_t kFiveTo13 = 1220703125; // the largest power of 5 in 32 bits
        for (; exponent >= 13; exponent -= 13)
            multiplyAdd(kFiveTo13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(int bits) {
        if (limbs_.empty() || bits == 0)
            return;
        const int whole = bits / 32, part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
    }

    // Requires other <= *this.
    void subtract(const BigInt& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
            if (i < other.limbs_.size())
                difference -= other.limbs_[i];
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

    // Divides in place and returns the remainder.
    std::uint32_t divideSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            const std::uint64_t current = (remainder << 32) | *limb;
            *limb = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    friend int compare(const BigInt& a, const BigInt& b) {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

BigInt fromDecimalDigits(std::string_view digits) {
    BigInt result;
    while (!digits.empty()) { // nine digits at a time fit a limb's factor
        const std::size_t count = std::min<std::size_t>(digits.size(), 9);
        std::uint32_t chunk = 0, scale = 1;
        for (const char digit : digits.substr(0, count)) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
            scale *= 10;
        }
        result.multiplyAdd(scale, chunk);
        digits.remove_prefix(count);
    }
    return result;
}

std::string toDecimalDigits(BigInt value) {
    if (value.isZero())
        return "0";
    std::string digits;
    while (!value.isZero()) {
        std::uint32_t chunk = value.divideSmall(1'000'000'000);
        for (int i = 0; i < 9; ++i, chunk /= 10)
            digits.push_back(static_cast<char>('0' + chunk % 10));
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::reverse(digits.begin(), digits.end());
    return digits;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---- Reading ----------------------------------------------------------------------------

// The double nearest to (q + f) * 2^exponent, where 2^54 <= q < 2^56 and 0 <= f < 1 is known
// only as zero or not (sticky): 53 significant bits, fewer in the subnormal range, ties to
// even. Zero or infinity means the value is out of range.
double roundToDouble(std::uint64_t q, bool sticky, std::int64_t exponent) {
    const auto length = static_cast<int>(std::bit_width(q));
    // The weight of the last bit kept: the subnormals keep bits down to 2^-1074 only.
    const std::int64_t lastBit = std::max<std::int64_t>(exponent + length - 53, -1074);
    const std::int64_t dropped = lastBit - exponent; // at least 2, as q has 55 or 56 bits
    if (dropped >= 64)
        return 0.0; // below half the smallest subnormal
    std::uint64_t kept = q >> dropped;
    const std::uint64_t rest = q & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0)))
        ++kept; // at most 2^53, still exact
    if (lastBit + static_cast<int>(std::bit_width(kept)) > 1024)
        return HUGE_VAL;
    return std::ldexp(static_cast<double>(kept), static_cast<int>(lastBit));
}

// digits (no leading zero, not empty) * 10^exponent, correctly rounded.
double nearestDouble(std::string_view digits, std::int64_t exponent) {
    // value = numerator / denominator * 2^binaryExponent, as 10^k = 5^k * 2^k.
    BigInt numerator = fromDecimalDigits(digits), denominator(1);
    if (exponent >= 0)
        numerator.multiplyByPowerOf5(exponent);
    else
        denominator.multiplyByPowerOf5(-exponent);
    std::int64_t binaryExponent = exponent;

    // Scale the fraction into (2^54, 2^56), so that its integer part holds the 53 bits of
    // the result, a rounding bit and at least one more.
    const int shift = 55 - (numerator.bitLength() - denominator.bitLength());
    if (shift > 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    binaryExponent -= shift;

    std::uint64_t quotient = 0;
    for (int bit = 55; bit >= 0; --bit) { // long division, one quotient bit at a time
        BigInt shifted = denominator;
        shifted.shiftLeft(bit);
        if (compare(numerator, shifted) >= 0) {
            numerator.subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return roundToDouble(quotient, !numerator.isZero(), binaryExponent);
}

} // namespace

DecimalNumber scanDecimalNumber(std::string_view text, bool plusAllowed) {
    DecimalNumber number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || (plusAllowed && text[i] == '+')))
        number.negative = text[i++] == '-';
    bool seenPoint = false;
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !seenPoint)); ++i) {
        if (text[i] == '.') {
            seenPoint = true;
        } else {
            number.digits.push_back(text[i]);
            if (seenPoint)
                ++number.digitsAfterPoint;
        }
    }
    if (number.digits.empty())
        return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Taken only when digits follow; "1e" and "1e+" are the number 1 and a rest.
        std::size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                number.exponent =
                    std::min<std::int64_t>(number.exponent * 10 + (text[j] - '0'), 1'000'000'000);
            if (negativeExponent)
                number.exponent = -number.exponent;
            i = j;
        }
    }
    number.length = i;
    return number;
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
    const DecimalNumber number =
        scanDecimalNumber(std::string_view(first, static_cast<std::size_t>(last - first)), false);
    if (number.length == 0)
        return {first, std::errc::invalid_argument};
    const char* const p = first + number.length;
    const bool negative = number.negative;
    std::int64_t exponent = number.exponent;
    const std::int64_t digitsAfterPoint = number.digitsAfterPoint;

    // value = significant * 10^exponent, without leading and trailing zeros.
    std::string_view significant = number.digits;
    significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.empty()) {
        value = negative ? -0.0 : 0.0;
        return {p, std::errc()};
    }
    const std::size_t trailingZeros = significant.size() - 1 - significant.find_last_not_of('0');
    significant.remove_suffix(trailingZeros);
    exponent += static_cast<std::int64_t>(trailingZeros) - digitsAfterPoint;

    // Far outside the range there is nothing to compute: the largest double is below 10^309
    // and half the smallest subnormal above 10^-325.
    const std::int64_t leadingPosition =
        exponent + static_cast<std::int64_t>(significant.size()) - 1;
    if (leadingPosition > 310 || leadingPosition < -326)
        return {p, std::errc::result_out_of_range};
    const double magnitude = nearestDouble(significant, exponent);
    if (magnitude == 0.0 || std::isinf(magnitude))
        return {p, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

// ---- Writing ----------------------------------------------------------------------------

namespace {

// The exact value of a finite |value| as digits * 10^-fractionDigits: a double's binary
// fraction always has a finite decimal expansion, 2^-k being 5^k * 10^-k.
struct ExactDecimal {
    std::string digits; // no leading zeros, "0" for zero
    std::int64_t fractionDigits = 0;
};

// mantissa * 2^exponent exactly.
ExactDecimal exactDecimal(std::uint64_t mantissa, std::int64_t exponent) {
    BigInt integer(mantissa);
    if (exponent >= 0) {
        integer.shiftLeft(static_cast<int>(exponent));
        return {toDecimalDigits(integer), 0};
    }
    integer.multiplyByPowerOf5(-exponent);
    return {toDecimalDigits(integer), -exponent};
}

ExactDecimal exactDecimal(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074; // of the subnormals
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    return exactDecimal(mantissa, exponent);
}

// Keeps the first `keep` (at least 1) digits, rounded to nearest with ties to even on the
// exact digits dropped. A carry out of the first digit makes the result one digit longer.
void roundDigits(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return;
    }
    const char next = digits[keep];
    const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool odd = (digits[keep - 1] - '0') % 2 != 0;
    digits.resize(keep);
    if (next > '5' || (next == '5' && (restNonZero || odd))) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
}

std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// "inf", "-inf", "nan" and "-nan" as the standard ones write them, or nothing for a number.
std::string nonFinite(double value) {
    if (std::isfinite(value))
        return {};
    return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
}

} // namespace

std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
    if (const std::string text = nonFinite(value); !text.empty())
        return copyOut(first, last, text);
    if (precision < 0)
        precision = 6; // as printf does without one
    ExactDecimal exact = exactDecimal(value);
    // At least one digit before the point, then round at the last decimal shown.
    std::string& digits = exact.digits;
    if (static_cast<std::int64_t>(digits.size()) <= exact.fractionDigits)
        digits.insert(0, static_cast<std::size_t>(exact.fractionDigits) + 1 - digits.size(), '0');
    const auto integerDigits = digits.size() - static_cast<std::size_t>(exact.fractionDigits);
    roundDigits(digits, integerDigits + static_cast<std::size_t>(precision));

    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(precision));
    if (precision > 0)
        text.append(".").append(digits, digits.size() - static_cast<std::size_t>(precision));
    return copyOut(first, last, text);
}

namespace {

// The exact value's first `significant` digits, rounded, and the decimal exponent of the first.
RoundedDecimal rounded(ExactDecimal exact, int significant) {
    std::string& digits = exact.digits;
    const auto keep = static_cast<std::size_t>(significant);
    if (digits == "0")
        return {std::string(keep, '0'), 0};
    std::int64_t exponent = static_cast<std::int64_t>(digits.size()) - 1 - exact.fractionDigits;
    roundDigits(digits, keep);
    if (digits.size() > keep) { // 9.99… became 10.0…
        digits.pop_back();
        ++exponent;
    }
    return {std::move(digits), exponent};
}

} // namespace

RoundedDecimal roundedDecimal(std::uint64_t mantissa, std::int64_t binaryExponent,
                              int significant) {
    return rounded(exactDecimal(mantissa, binaryExponent), std::max(significant, 1));
}

std::to_chars_result toCharsScientific(char* first, char* last, double value, int precision) {
    if (const std::string text = nonFinite(value); !text.empty())
        return copyOut(first, last, text);
    if (precision < 0)
        precision = 6;
    auto [digits, exponent] = rounded(exactDecimal(value), precision + 1);

    std::string text = std::signbit(value) ? "-" : "";
    text += digits.front();
    if (precision > 0)
        text.append(".").append(digits, 1);
    text += exponent < 0 ? "e-" : "e+";
    const std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponentDigits.size() < 2)
        text += '0';
    text += exponentDigits;
    return copyOut(first, last, text);
}

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value, format, precision);
#else
    return format == std::chars_format::fixed ? toCharsFixed(first, last, value, precision)
                                              : toCharsScientific(first, last, value, precision);
#endif
}

} // namespace saddleplot::decimal
