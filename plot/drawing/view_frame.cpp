// The view frame's constants from the parameters: the drawn region's height, width and extents,
// and the scale that fits the larger extent into 480 pixels.
#include "view_frame.h"

#include "plot_parameters.h"

namespace saddleplot {

namespace {

constexpr double kExtent = 480; // pixels taken by the larger extent

} // namespace

// Once a press, so always on the wide numbers: P/A may be 1e200 and still draw.
ViewFrame ViewFrame::from(const PlotParameters& p) {
    using W = WideDouble;
    const W K = ViewFrame::K, A = p.A, B = p.B, P = p.P, Q = p.Q;
    ViewFrame f;
    f.H = stored((P * P) / (A * A));
    f.V = stored(B * sqrt(W(f.H) - Q));
    f.LX = stored(W(2) * (K * W(f.V) + P));
    f.R = stored((K * K) * (B * B) / W(4) + W(f.H));
    f.LZ = stored((W(f.R) - Q) + K * W(f.V));
    f.M = stored(f.LX > f.LZ ? W(kExtent) / W(f.LX) : W(kExtent) / W(f.LZ));
    return f;
}

} // namespace saddleplot
