#include "view_frame.h"

#include "plot_errors.h"
#include "plot_parameters.h"
#include "stored_double.h"

#include <cmath>

namespace saddleplot {

namespace {

constexpr long double kExtent = 480; // pixels taken by the larger extent

// Rounded first, then offset: the product and the sum must both be 64-bit integers. The sum
// is exact, as long double holds every integer below 2^64.
std::int64_t offsetRounded(std::int64_t offset, long double scaled) {
    return roundToInt64(static_cast<long double>(offset) + roundToInt64(scaled));
}

} // namespace

std::int64_t roundToInt64(long double value) {
    const long double rounded = std::rint(value);
    // [-2^63, 2^63): both bounds are exact in long double.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        throw InvalidFloatingPointOperation();
    return static_cast<std::int64_t>(rounded);
}

ViewFrame ViewFrame::from(const PlotParameters& p) {
    using L = long double;
    const L K = ViewFrame::K;
    ViewFrame f;
    f.H = stored((L(p.P) * p.P) / (L(p.A) * p.A));
    f.V = stored(p.B * std::sqrt(L(f.H) - p.Q));
    f.LX = stored(2 * (K * f.V + p.P));
    f.R = stored((K * K) * (L(p.B) * p.B) / 4 + f.H);
    f.LZ = stored((L(f.R) - p.Q) + K * f.V);
    f.M = stored(f.LX > f.LZ ? kExtent / f.LX : kExtent / f.LZ);
    return f;
}

std::int64_t ViewFrame::column(long double horizontal) const {
    return offsetRounded(kCentreColumn, M * horizontal);
}

std::int64_t ViewFrame::row(long double vertical) const {
    return offsetRounded(kTopRow, M * vertical);
}

} // namespace saddleplot
