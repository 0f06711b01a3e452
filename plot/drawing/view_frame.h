// The oblique projection of the drawing: the frame's constants from the parameters, and the
// mapping of a point relative to the saddle to a pixel. Core, standard C++ only.
#pragma once

#include "plot_errors.h"
#include "stored_double.h"

#include <cstdint>
#include <limits>

namespace saddleplot {

struct PlotParameters;

struct Pixel {
    std::int64_t column; // pixels, to the right
    std::int64_t row;    // pixels, down
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// Rounded first, then offset. On the plain path the sum is a few hundred; on the wide path a
// sum beyond the 64-bit range is an invalid operation like the rounding itself.
inline std::int64_t offsetRounded(std::int64_t offset, double scaled) {
    return offset + roundToInt64(scaled);
}
inline std::int64_t offsetRounded(std::int64_t offset, WideDouble scaled) {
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

    // 250 + round(M * horizontal), with horizontal = x - K*y for a point. N is the number
    // type the formulas run on: double or WideDouble.
    template <class N> std::int64_t column(N horizontal) const {
        return offsetRounded(kCentreColumn, N(M) * horizontal);
    }
    // 10 + round(M * vertical), with vertical = R - z + K*y for a point.
    template <class N> std::int64_t row(N vertical) const {
        return offsetRounded(kTopRow, N(M) * vertical);
    }

    // Where a point relative to the saddle point lands before rounding, in pixels right of
    // column 250 and below row 10: M*(x - K*y) and M*(R - z + K*y).
    template <class N> struct Offsets { N right, down; };
    template <class N = WideDouble> Offsets<N> offsets(double x, double y, double z) const {
        const N Ky = N(K) * N(y);
        return {N(M) * (N(x) - Ky), N(M) * ((N(R) - N(z)) + Ky)};
    }

    // A point relative to the saddle point.
    template <class N = WideDouble> Pixel pixel(double x, double y, double z) const {
        const Offsets<N> scaled = offsets<N>(x, y, z);
        return {offsetRounded(kCentreColumn, scaled.right), offsetRounded(kTopRow, scaled.down)};
    }
};

} // namespace saddleplot
