// The wide numbers' storing and rounding: from a significand and a 64-bit exponent back to
// the nearest double, and to the nearest 64-bit integer. Core, standard C++ only.
#include "wide_double.h"

#include "plot_errors.h"

namespace saddleplot {

using namespace wide_bits;

namespace {

// whole / 2^shift rounded half to even, for 1 <= shift <= 63.
std::uint64_t shiftedRightHalfEven(std::uint64_t whole, std::int64_t shift) {
    const std::uint64_t kept = whole >> shift;
    const std::uint64_t rest = whole & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return kept + (rest > half || (rest == half && (kept & 1) != 0) ? 1 : 0);
}

// The 53 bits of a normal significand, as a whole number.
std::uint64_t wholeSignificand(double significand) {
    return (bitsOf(significand) & kFractionMask) | (kFractionMask + 1);
}

} // namespace

void WideDouble::throwInvalidOperation() {
    throw InvalidFloatingPointOperation();
}

double WideDouble::stored() const {
    if (significand_ == 0)
        return significand_;
    if (exponent_ > 1023)
        throw FloatingPointOverflow();
    if (exponent_ >= -1022)
        return significand_ * powerOfTwo(exponent_);

    // Below the normal range the double keeps fewer bits: round the 53-bit significand to
    // them, half to even, in units of the smallest subnormal. A carry into the exponent field
    // gives the smallest normal double, which is right.
    const std::uint64_t sign = bitsOf(significand_) & kSignBit;
    const std::int64_t shift = -1022 - exponent_; // >= 1
    if (shift > 53)
        return doubleOf(sign); // below half the smallest subnormal
    return doubleOf(sign | shiftedRightHalfEven(wholeSignificand(significand_), shift));
}

std::int64_t WideDouble::roundedToInt64() const {
    if (significand_ == 0 || exponent_ < -1)
        return 0; // magnitude below one half
    if (exponent_ >= 63) {
        if (significand_ == -1 && exponent_ == 63)
            return INT64_MIN;
        throw InvalidFloatingPointOperation();
    }
    // The 53-bit significand moved to units: shifted left it is whole, shifted right rounded.
    const std::uint64_t whole = wholeSignificand(significand_);
    const std::int64_t shift = kFractionBits - exponent_; // -10 ... 53
    const auto magnitude = static_cast<std::int64_t>(
        shift <= 0 ? whole << -shift : shiftedRightHalfEven(whole, shift));
    return significand_ < 0 ? -magnitude : magnitude;
}

} // namespace saddleplot
