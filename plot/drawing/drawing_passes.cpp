// When the passes may take their samples on plain doubles: the bounds that keep every
// intermediate in the normal range.
#include "drawing_passes.h"

namespace saddleplot {

namespace {

// Inputs and frame constants within 2^-100 ... 2^100 keep every intermediate of the sample
// passes in the normal range (2^-1022 ... 2^1024), with hundreds of binades to spare:
// - a section's X is I*P/NX with counts up to 500, a level c is I*Q/NZ or I*H/NZ, and the
//   steps are a thousandth of P or of a half-width v = B*sqrt(X^2/A^2 - Q) >= B*sqrt(-Q):
//   all within 2^-160 ... 2^310;
// - a sampled X or Y is a sum of such steps, so when it is not zero it is at least a unit in
//   the last place of its step, 2^-53 of it; likewise a difference of two stored doubles, when
//   not zero, is at least 2^-53 of the smaller one;
// - every pixel coordinate multiplies at most four such factors and the scale M; the
//   smallest of them stays above 2^-900 and the largest, Y*Y, below 2^640.
// Sums and differences that fall below the normal range are exact in any case, and square
// roots shrink the range, so these bounds are all the plain path needs.
constexpr double kSmallest = 0x1p-100;
constexpr double kLargest = 0x1p100;

bool ordinary(double magnitude) {
    return magnitude >= kSmallest && magnitude <= kLargest;
}

} // namespace

bool fitsPlainDouble(const PlotParameters& p, const ViewFrame& f) {
    for (double magnitude : {p.A, p.B, p.P, -p.Q, f.H, f.V, f.R, f.LX, f.LZ, f.M}) {
        if (!ordinary(magnitude))
            return false;
    }
    return true;
}

} // namespace saddleplot
