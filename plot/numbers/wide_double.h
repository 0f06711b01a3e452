// A double's significand with a 64-bit exponent: the same correctly rounded operations as
// double, without overflow or underflow on the way, for extreme inputs. Core, standard C++ only.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

// Every double operation must be rounded to double, never kept wider: pictures are the same
// on every platform only then.
#if FLT_EVAL_METHOD != 0
#error "saddleplot needs double arithmetic evaluated in double (FLT_EVAL_METHOD 0)"
#endif

namespace saddleplot {

namespace wide_bits {

// The bits of a double and back; what std::bit_cast does, where a library (Emscripten 3.1.6's)
// lacks it. Compilers make both a plain register move.
inline std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline double doubleOf(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

constexpr int kFractionBits = 52;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::int64_t kExponentBias = 1023;

// 2^exponent for exponents of normal doubles (-1022 ... 1023); exact.
inline double powerOfTwo(std::int64_t exponent) {
    return doubleOf(static_cast<std::uint64_t>(exponent + kExponentBias) << kFractionBits);
}

// The binary exponent of a normal, finite, nonzero double.
inline std::int64_t exponentOf(double value) {
    const auto bits = bitsOf(value);
    return static_cast<std::int64_t>((bits >> kFractionBits) & 0x7FF) - kExponentBias;
}

// Two wide values whose exponents lie further apart than this add up to the larger one: the
// smaller is then below 2^-59 of the larger's significand, well under half its last unit
// (2^-53, or 2^-54 just below a power of two), so it cannot change the rounded sum. Closer
// than this, the smaller operand scaled down is still a normal double and the hardware rounds
// the exact sum.
constexpr std::int64_t kNegligibleDistance = 60;

} // namespace wide_bits

// A double whose exponent never runs out: a significand of 53 bits and an exponent of its
// own. +, -, *, / and sqrt round to the nearest value with a 53-bit significand, ties to even,
// exactly as double arithmetic does in its normal range; beyond that range nothing overflows
// to infinity and nothing below it is flushed or loses bits. Only stored() into a double meets
// the double's limits.
//
// Each operation is one double operation on the significands, which lie in [1, 2): their
// results stay far inside the normal range, where the hardware rounds correctly, and the
// exponents are added on the side. That makes every result exact to the last bit on any
// machine with IEEE doubles. Exponents stay far from the 64-bit limits: the drawing's values
// come from a handful of operations on doubles.
class WideDouble {
public:
    WideDouble() = default;
    // Exact: a subnormal double gets a full significand. The value must be finite.
    WideDouble(double value) { // NOLINT(google-explicit-constructor): a double is a WideDouble
        if (value == 0)
            significand_ = value;
        else if (std::fabs(value) < DBL_MIN) // subnormal: into the normal range first, exactly
            *this = normalised(value * 0x1p64, -64);
        else
            *this = normalised(value, 0);
    }

    friend WideDouble operator+(WideDouble a, WideDouble b) {
        using namespace wide_bits;
        if (b.significand_ == 0)
            return a.significand_ == 0 ? WideDouble{a.significand_ + b.significand_, 0} : a;
        if (a.significand_ == 0)
            return b;
        if (a.exponent_ < b.exponent_)
            std::swap(a, b);
        const std::int64_t distance = a.exponent_ - b.exponent_;
        if (distance > kNegligibleDistance)
            return a;
        return normalised(a.significand_ + b.significand_ * powerOfTwo(-distance), a.exponent_);
    }
    friend WideDouble operator-(WideDouble a, WideDouble b) { return a + -b; }
    friend WideDouble operator*(WideDouble a, WideDouble b) {
        // in [1, 4): rounded by the hardware
        return normalised(a.significand_ * b.significand_, a.exponent_ + b.exponent_);
    }
    // Throws InvalidFloatingPointOperation for a zero divisor: no result would mean anything.
    friend WideDouble operator/(WideDouble a, WideDouble b) {
        if (b.significand_ == 0)
            throwInvalidOperation();
        // in (1/2, 2)
        return normalised(a.significand_ / b.significand_, a.exponent_ - b.exponent_);
    }
    friend WideDouble operator-(WideDouble a) { return {-a.significand_, a.exponent_}; }
    friend WideDouble abs(WideDouble a) { return {std::fabs(a.significand_), a.exponent_}; }
    // Throws InvalidFloatingPointOperation for a negative value; sqrt(-0) is -0.
    friend WideDouble sqrt(WideDouble a) {
        if (a.significand_ == 0)
            return a;
        if (a.significand_ < 0)
            throwInvalidOperation();
        // An even exponent halves exactly; an odd one lends a factor 2 to the significand,
        // whose root then lies in [sqrt 2, 2).
        const bool odd = (a.exponent_ & 1) != 0;
        const double root = std::sqrt(odd ? 2 * a.significand_ : a.significand_);
        return normalised(root, (odd ? a.exponent_ - 1 : a.exponent_) / 2);
    }

    // The nearest double, ties to even, subnormal where it must be. Throws
    // FloatingPointOverflow beyond the double range.
    double stored() const;
    // Rounded half to even. Throws InvalidFloatingPointOperation beyond the signed 64-bit range.
    std::int64_t roundedToInt64() const;

    // value = significand * 2^exponent, for tests that build values beyond the double range.
    static WideDouble fromParts(double significand, std::int64_t exponent) {
        return normalised(significand, exponent);
    }
    double significand() const { return significand_; }
    std::int64_t exponent() const { return exponent_; }

private:
    WideDouble(double significand, std::int64_t exponent)
        : significand_(significand), exponent_(exponent) {}

    // Takes a finite nonzero double (a product, quotient or sum of significands) to a
    // significand in [1, 2), its own exponent moving to the side; zero stays zero.
    static WideDouble normalised(double value, std::int64_t exponent) {
        using namespace wide_bits;
        if (value == 0)
            return {value, 0};
        const auto bits = bitsOf(value);
        const std::uint64_t unitExponent = static_cast<std::uint64_t>(kExponentBias)
                                           << kFractionBits;
        return {doubleOf((bits & (kSignBit | kFractionMask)) | unitExponent),
                exponent + exponentOf(value)};
    }
    [[noreturn]] static void throwInvalidOperation();

    double significand_ = 0; // +-0, or a magnitude in [1, 2)
    std::int64_t exponent_ = 0;
};

} // namespace saddleplot
