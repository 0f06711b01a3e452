// The turned view's constants: sin and cos of degrees by fixed operations, the directions of
// the screen for a pair of angles, and the scale that fits the drawn region's box. Core.
#include "turned_view.h"

#include "drawing_passes.h"
#include "plot_parameters.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

using W = WideDouble;

constexpr double kRadiansPerDegree = 0.017453292519943295; // pi/180
constexpr double kHalfExtent = 240;                          // pixels: the larger extent is 480

// Taylor's coefficients, 1/n!, alternating: within 45 degrees (0.786 radians) the first
// omitted terms are below 1e-18, far under half a unit in the last place.
constexpr double kSine[] = {-1.0 / 6,
                            1.0 / 120,
                            -1.0 / 5040,
                            1.0 / 362880,
                            -1.0 / 39916800,
                            1.0 / 6227020800,
                            -1.0 / 1307674368000,
                            1.0 / 355687428096000};
constexpr double kCosine[] = {-1.0 / 2,
                              1.0 / 24,
                              -1.0 / 720,
                              1.0 / 40320,
                              -1.0 / 3628800,
                              1.0 / 479001600,
                              -1.0 / 87178291200,
                              1.0 / 20922789888000};

// sum of coefficients[k] * x2^k, from the highest power down
template <std::size_t Count> double horner(const double (&coefficients)[Count], double x2) {
    double sum = coefficients[Count - 1];
    for (std::size_t k = Count - 1; k-- > 0;)
        sum = coefficients[k] + x2 * sum;
    return sum;
}

// |a| >= |b|, on the exact difference.
bool atLeast(W a, W b) {
    return (abs(a) - abs(b)).significand() >= 0;
}

constexpr double kSmallest = 0x1p-100, kLargest = 0x1p100; // as the plain sample passes take them

bool plainOrZero(double value) {
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= kSmallest && magnitude <= kLargest);
}

} // namespace

SineCosine sineCosineOfDegrees(double degrees) {
    // fmod is exact; so is taking away the nearest multiple of 90 from what is left, a
    // difference of two numbers within a factor of two of each other.
    const double turn = std::fmod(degrees, 360.0);
    const double quarters = std::round(turn / 90);
    const double within = turn - 90 * quarters; // -45 ... 45, give or take a rounding of turn/90
    const double x = within * kRadiansPerDegree;
    const double x2 = x * x;
    const double sine = x + x * (x2 * horner(kSine, x2));
    const double cosine = 1 + x2 * horner(kCosine, x2);
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 1:
        return {cosine, -sine};
    case 2:
        return {-sine, -cosine};
    case 3:
        return {-cosine, sine};
    default:
        return {sine, cosine};
    }
}

ViewAngles normalisedAngles(ViewAngles angles) {
    double azimuth = std::fmod(angles.azimuth, 360.0); // exact
    if (azimuth > 180)
        azimuth -= 360; // exact: within a factor of two of 360
    else if (azimuth <= -180)
        azimuth += 360;
    return {azimuth + 0.0,
            std::clamp(angles.elevation, -kSteepestElevation, kSteepestElevation) + 0.0}; // no -0
}

TurnedFrame TurnedFrame::from(const PlotParameters& p, const ViewFrame& frame, ViewAngles angles) {
    TurnedFrame turned;
    turned.frame_ = frame;
    turned.angles_ = normalisedAngles(angles);
    const SineCosine az = sineCosineOfDegrees(turned.angles_.azimuth);
    const SineCosine el = sineCosineOfDegrees(turned.angles_.elevation);

    // The screen's right r = (-sin az, cos az, 0) and up u = (-sin el cos az, -sin el sin az,
    // cos el); the viewer stands at r x u.
    const W rx = -az.sine, ry = az.cosine;
    const W ux = -(W(el.sine) * W(az.cosine)), uy = -(W(el.sine) * W(az.sine)), uz = el.cosine;
    turned.towardViewer_ = {(W(el.cosine) * W(az.cosine)).stored(),
                            (W(el.cosine) * W(az.sine)).stored(), el.sine};

    // The box's half sizes and its centre, (0, 0, zc); its projection's half extents across and
    // up, the larger fitted to 240 pixels.
    const W hx = abs(W(p.P)), hy = frame.V;
    const W zc = (W(frame.H) + W(p.Q)) / W(2), hz = (W(frame.H) - W(p.Q)) / W(2);
    const W across = abs(rx) * hx + abs(ry) * hy;
    const W upright = (abs(ux) * hx + abs(uy) * hy) + abs(uz) * hz;
    const W M = W(kHalfExtent) / (atLeast(across, upright) ? across : upright);

    Constants<W>& wide = turned.wide_;
    wide.scale = M;
    wide.right = {M * rx, M * ry};
    wide.down = {-(M * ux), -(M * uy), -(M * uz)};
    wide.downOffset = M * (uz * zc);

    // The plain path takes the same constants as doubles, where each is one of its range.
    bool fits = saddleplot::fitsPlainDouble(p, frame);
    Constants<double>& plain = turned.plain_;
    const auto keep = [&fits](W value, double& into) {
        // Beyond the double range the wide path draws; the double is then never read.
        const int exponent = static_cast<int>(value.exponent());
        if (value.significand() != 0 && (exponent > 1000 || exponent < -1000)) {
            fits = false;
            return;
        }
        into = value.stored();
        fits = fits && plainOrZero(into);
    };
    keep(wide.scale, plain.scale);
    for (std::size_t k = 0; k < 2; ++k)
        keep(wide.right[k], plain.right[k]);
    for (std::size_t k = 0; k < 3; ++k)
        keep(wide.down[k], plain.down[k]);
    keep(wide.downOffset, plain.downOffset);
    turned.fitsPlain_ = fits;
    return turned;
}

std::array<std::array<double, 4>, 2> TurnedFrame::matrix(double X0, double Y0, double Z0) const {
    const Constants<W>& c = wide_;
    const W centre = static_cast<double>(kCentre);
    // column = 250 + right . (p - S), row = 250 + down . (p - S) + downOffset, S the saddle
    const W columnAtOrigin = centre - (c.right[0] * W(X0) + c.right[1] * W(Y0));
    const W rowAtOrigin =
        (centre + c.downOffset) - ((c.down[0] * W(X0) + c.down[1] * W(Y0)) + c.down[2] * W(Z0));
    return {{{c.right[0].stored(), c.right[1].stored(), 0.0, columnAtOrigin.stored()},
             {c.down[0].stored(), c.down[1].stored(), c.down[2].stored(), rowAtOrigin.stored()}}};
}

} // namespace saddleplot
