#pragma once

#include "plot_errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace saddleplot {

struct PlotParameters;

struct Pixel {
    std::int64_t column; // pixels, to the right
    std::int64_t row;    // pixels, down
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Round half to even, as an integer. A value beyond the signed 64-bit range is an invalid
// operation, as the floating-point unit reports it.
inline std::int64_t roundToInt64(long double value) {
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        // Every pixel passes here, so no library call: moved next to 2^63 the value keeps a
        // 64-bit significand with units in its last place, which rounds it half to even.
        // Beyond 2^63 every long double is whole already, and out of range (but -2^63).
        if (!(value >= -0x1p63L && value < 0x1p63L))
            throw InvalidFloatingPointOperation();
        const long double shift = value >= 0 ? 0x1p63L : -0x1p63L;
        const long double rounded = (value + shift) - shift;
        if (rounded == 0x1p63L) // just below 2^63, rounded up
            throw InvalidFloatingPointOperation();
        if (rounded > -0x1p53L && rounded < 0x1p53L) // converts faster through a double
            return static_cast<std::int64_t>(static_cast<double>(rounded));
        return static_cast<std::int64_t>(rounded);
    } else {
        const long double rounded = std::rint(value);
        if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
            throw InvalidFloatingPointOperation();
        return static_cast<std::int64_t>(rounded);
    }
}

// Rounded first, then offset; the offset is positive and the sum must be a 64-bit integer.
inline std::int64_t offsetRounded(std::int64_t offset, long double scaled) {
    const std::int64_t rounded = roundToInt64(scaled);
    if (rounded > std::numeric_limits<std::int64_t>::max() - offset)
        throw InvalidFloatingPointOperation();
    return offset + rounded;
}

// The oblique parallel projection: x to the right, z up, +y toward the lower left at 45
// degrees and half scale. The scale makes the larger extent of the drawing 480 pixels.
struct ViewFrame {
    static constexpr double K = 0.3535533905932738;    // sqrt(2)/4: depth moves K left, K down
    static constexpr std::int64_t kCentreColumn = 250; // pixels
    static constexpr std::int64_t kTopRow = 10;        // pixels, the row of z - K*y = R

    double H = 0;  // height of the surface at x = +-P, y = 0
    double V = 0;  // largest |y| on the drawn part
    double LX = 0; // horizontal extent
    double R = 0;  // largest z - K*y on the drawn part
    double LZ = 0; // vertical extent
    double M = 0;  // scale, pixels per unit

    // Throws FloatingPointOverflow when a constant lies beyond the double range.
    static ViewFrame from(const PlotParameters& parameters);

    // 250 + round(M * horizontal), with horizontal = x - K*y for a point.
    std::int64_t column(long double horizontal) const {
        return offsetRounded(kCentreColumn, M * horizontal);
    }
    // 10 + round(M * vertical), with vertical = R - z + K*y for a point.
    std::int64_t row(long double vertical) const { return offsetRounded(kTopRow, M * vertical); }

    // A point relative to the saddle point.
    Pixel pixel(double x, double y, double z) const {
        return {column(x - static_cast<long double>(K) * y),
                row(static_cast<long double>(R) - z + static_cast<long double>(K) * y)};
    }
};

} // namespace saddleplot
