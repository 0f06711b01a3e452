// The two number types of the drawing. Every quantity kept between steps is a double; the
// formulas run on WideDouble, or on plain double where the parameters leave no intermediate a
// chance to leave the normal range, and then both round every operation alike.
#pragma once

#include "wide_double.h"

#include <cstdint>

namespace saddleplot {

// Storing a plain double is nothing: on its path nothing overflows.
inline double stored(double value) {
    return value;
}
// Beyond the double range is an overflow; below its normal range the nearest double.
inline double stored(WideDouble value) {
    return value.stored();
}

// Half to even, on the plain path, where a coordinate is a few hundred pixels at most. No
// library call: every pixel passes here, and with SSE2 alone nearbyint is one. Moved next to
// 1.5 * 2^52, any value below 2^51 lands where the doubles are the whole numbers, so the
// hardware rounds it, half to even (the shift is even); taking the shift away is exact.
inline std::int64_t roundToInt64(double value) {
    constexpr double kShift = 0x1.8p52;
    return static_cast<std::int64_t>((value + kShift) - kShift);
}
// Beyond the signed 64-bit range is an invalid operation, as the floating-point unit reports it.
inline std::int64_t roundToInt64(WideDouble value) {
    return value.roundedToInt64();
}

} // namespace saddleplot
