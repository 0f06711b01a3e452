#pragma once

#include <cstdint>

namespace saddleplot {

struct PlotParameters;

struct Pixel {
    std::int64_t column; // pixels, to the right
    std::int64_t row;    // pixels, down
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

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
    std::int64_t column(long double horizontal) const;
    // 10 + round(M * vertical), with vertical = R - z + K*y for a point.
    std::int64_t row(long double vertical) const;

    // A point relative to the saddle point.
    Pixel pixel(double x, double y, double z) const {
        return {column(x - static_cast<long double>(K) * y),
                row(static_cast<long double>(R) - z + static_cast<long double>(K) * y)};
    }
};

// Round half to even, as an integer. A value beyond the signed 64-bit range is an invalid
// operation, as the floating-point unit reports it.
std::int64_t roundToInt64(long double value);

} // namespace saddleplot
