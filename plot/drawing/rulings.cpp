// The surface's straight lines, on the wide numbers: no input can overflow on the way, and each
// coordinate is rounded once. Core, standard C++ only.
#include "rulings.h"

#include "stored_double.h"

#include <algorithm>

namespace saddleplot {

namespace {

using W = WideDouble;

// +1 for the first family, -1 for the second: the sign of w in k and of y along the line.
W sideOf(const Ruling& line) {
    return W(line.family == RulingFamily::First ? 1.0 : -1.0);
}

// Whether a < b: the sign of their difference, which rounding never changes.
bool less(W a, W b) {
    return (a - b).significand() < 0;
}

} // namespace

Ruling rulingThrough(double A, double B, RulingFamily family, double x, double y) {
    const W side(family == RulingFamily::First ? 1.0 : -1.0);
    return {family, stored(W(x) / W(A) - side * (W(y) / W(B)))};
}

SpaceVector rulingPoint(double A, double B, const Ruling& line, double t) {
    const W k = line.k, T = t;
    return {stored(W(A) * T), stored(sideOf(line) * W(B) * (T - k)), stored(k * (W(2) * T - k))};
}

double rulingParameterAt(double A, const Ruling&, double x) {
    return stored(W(x) / W(A));
}

SpaceVector unitVector(W x, W y, W z) {
    const W length = sqrt(x * x + y * y + z * z);
    return {withoutNegativeZero(stored(x / length)), withoutNegativeZero(stored(y / length)),
            withoutNegativeZero(stored(z / length))};
}

SpaceVector rulingDirection(double A, double B, const Ruling& line) {
    return unitVector(A, sideOf(line) * W(B), W(2) * W(line.k));
}

double rulingReach(const PlotParameters& p, const ViewFrame& frame) {
    // V/b = sqrt(H - Q), as the frame forms V
    return stored(W(p.P) / W(p.A) + sqrt(W(frame.H) - W(p.Q)));
}

Ruling pictureRuling(const PlotParameters& p, const ViewFrame& frame, RulingFamily family,
                     std::int32_t index, std::int32_t count) {
    const W steps = W(2.0 * index - count - 1), reach = rulingReach(p, frame);
    return {family, stored(steps * reach / W(count + 1.0))};
}

std::optional<RulingStretch> drawnStretch(const PlotParameters& p, const Ruling& line) {
    // |t| <= P/a, and k*(2t - k) >= Q: t >= (k^2 + Q)/(2k) for k > 0, t <= (k^2 + Q)/(2k) for
    // k < 0, any t for k = 0.
    const W k = line.k, half = W(p.P) / W(p.A);
    W first = -half, last = half;
    const auto bound = [&] { return (k * k + W(p.Q)) / (W(2) * k); };
    if (line.k > 0)
        first = std::max(first, bound(), less);
    else if (line.k < 0)
        last = std::min(last, bound(), less);
    const RulingStretch stretch{stored(first), stored(last)};
    if (stretch.first > stretch.last)
        return std::nullopt;
    return stretch;
}

double stretchSample(const RulingStretch& stretch, int step) {
    // From the nearer end, so that both ends come out exactly.
    const W span = W(stretch.last) - W(stretch.first);
    if (2 * step <= kRulingSteps)
        return stored(W(stretch.first) + span * W(step) / W(kRulingSteps));
    return stored(W(stretch.last) - span * W(kRulingSteps - step) / W(kRulingSteps));
}

} // namespace saddleplot
