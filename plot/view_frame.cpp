/*
 * Derives the projection's constants from the plot parameters in long double, each stored as a
 * double before a later one reads it.
 */
#include "view_frame.h"

#include "plot_errors.h"
#include "plot_parameters.h"
#include "stored_double.h"

#include <cmath>

namespace saddleplot {

namespace {

constexpr long double kExtent = 480; // pixels taken by the larger extent

} // namespace

ViewFrame ViewFrame::from(const PlotParameters& p) {
    using L = long double;
    const L K = ViewFrame::K;
    ViewFrame f;
    f.H = stored((L(p.P) * p.P) / (L(p.A) * p.A));
    // Q above H makes the root NaN, and stored() throws.
    f.V = stored(p.B * std::sqrt(L(f.H) - p.Q));
    f.LX = stored(2 * (K * f.V + p.P));
    f.R = stored((K * K) * (L(p.B) * p.B) / 4 + f.H);
    f.LZ = stored((L(f.R) - p.Q) + K * f.V);
    // The larger extent sets the scale: LX = 4 and LZ = 3 give M = 120.
    f.M = stored(f.LX > f.LZ ? kExtent / f.LX : kExtent / f.LZ);
    return f;
}

} // namespace saddleplot
