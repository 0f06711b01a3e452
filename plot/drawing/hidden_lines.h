// Hidden lines against the exact surface, not a mesh of it: a point of the picture is hidden
// where the ray from it toward the viewer meets the drawn part of the surface in front of it.
// The ray p + t d meets x^2/A^2 - y^2/B^2 - z = 0 where
//     alpha t^2 + beta t + gamma = 0,  alpha = dx^2/A^2 - dy^2/B^2,
//     beta = 2 (px dx/A^2 - py dy/B^2) - dz,  gamma = px^2/A^2 - py^2/B^2 - pz,
// and the drawn part is where |x| <= |P| and z >= Q (above Q the strip's sections and levels
// cover the whole surface, and its top H follows). Core, standard C++ only.
#pragma once

#include "plot_parameters.h"
#include "stored_double.h"
#include "turned_view.h"

#include <cmath>
#include <type_traits>

namespace saddleplot {

// Toward the viewer of the oblique view, a unit vector: its projection drops -(K, 1, K), and
// with x to the right and z up the viewer stands that way (below the surface, at the front
// left), as the first turned view does.
SpacePoint obliqueTowardViewer();

namespace occlusion {

// Nearer than this along the ray, in pixels, a meeting is the point itself (a root at t = 0
// that rounding moved) or a grazing ray at the silhouette: only a millionth of a pixel of
// show-through, and no point ever hides itself.
constexpr double kSelfMeeting = 0x1p-20;

// The sign of a number as a double, for comparisons on either number type: a difference of two
// numbers is zero only when they are equal, and keeps its sign when it rounds.
inline double sign(double value) {
    return value;
}
inline double sign(WideDouble value) {
    return value.significand();
}

} // namespace occlusion

// What hides a point, on the number type N: plain doubles where the passes take them, the wide
// numbers for the lines of z = z0 and the axes.
template <class N> class SurfaceOcclusion {
public:
    // towardViewer: a unit vector; scale: the view's pixels per unit.
    SurfaceOcclusion(const PlotParameters& p, SpacePoint towardViewer, WideDouble scale)
        : dx_(towardViewer.x), dy_(towardViewer.y), dz_(towardViewer.z), A_(p.A), B_(p.B),
          P_(std::fabs(p.P)), Q_(p.Q) {
        const N A2 = A_ * A_, B2 = B_ * B_;
        xTerm_ = (N(2) * dx_) / A2;
        yTerm_ = (N(2) * dy_) / B2;
        alpha_ = (dx_ * dx_) / A2 - (dy_ * dy_) / B2;
        if (occlusion::sign(alpha_) != 0)
            aheadPerBeta_ = -(N(1) / alpha_);
        const WideDouble nearest = WideDouble(occlusion::kSelfMeeting) / scale;
        if constexpr (std::is_same_v<N, double>)
            nearest_ = nearest.stored(); // the plain path's scale is a double of its range
        else
            nearest_ = nearest;
    }

    // A point of the surface itself, as the passes sample it: gamma is taken as zero, so that
    // the root t = 0 is the point, whatever rounding did to its height; the other root,
    // -beta/alpha, hides it (a product rather than a quotient: every sample asks). With alpha
    // zero the ray runs along an asymptotic direction and meets the surface nowhere else.
    bool hidesSurfacePoint(double x, double y, double z) const {
        if (occlusion::sign(alpha_) == 0)
            return false;
        const N beta = (N(x) * xTerm_ - N(y) * yTerm_) - dz_;
        return hidesAt(x, z, beta * aheadPerBeta_);
    }

    // Any point, such as one of an axis: both roots.
    bool hidesPoint(double x, double y, double z) const {
        using std::sqrt;
        const N X = x, Y = y;
        const N gamma = ((X * X) / (A_ * A_) - (Y * Y) / (B_ * B_)) - N(z);
        const N beta = (X * xTerm_ - Y * yTerm_) - dz_;
        if (occlusion::sign(alpha_) == 0)
            return occlusion::sign(beta) != 0 && hidesAt(x, z, -gamma / beta);
        const N discriminant = beta * beta - N(4) * alpha_ * gamma;
        if (occlusion::sign(discriminant) < 0)
            return false;
        // the root of the larger magnitude first, then the other from the product gamma/alpha
        const N root = sqrt(discriminant);
        const N q = occlusion::sign(beta) < 0 ? (root - beta) / N(2) : -(beta + root) / N(2);
        if (occlusion::sign(q) == 0)
            return false; // beta and gamma zero: the point is the surface's, and t = 0
        return hidesAt(x, z, q / alpha_) || hidesAt(x, z, gamma / q);
    }

private:
    // Whether the ray meets the drawn part at t, ahead of the point.
    bool hidesAt(double x, double z, N t) const {
        using std::abs;
        if (!(occlusion::sign(t - nearest_) > 0))
            return false;
        const N meetsX = N(x) + t * dx_, meetsZ = N(z) + t * dz_;
        return occlusion::sign(P_ - abs(meetsX)) >= 0 && occlusion::sign(meetsZ - Q_) >= 0;
    }

    N dx_, dy_, dz_;
    N A_, B_, P_, Q_;
    N xTerm_ = 0, yTerm_ = 0; // 2 dx/A^2, 2 dy/B^2
    N alpha_ = 0;
    N aheadPerBeta_ = 0; // -1/alpha
    N nearest_ = 0;      // kSelfMeeting pixels, in units
};

// Whether the hidden lines' constants may run on plain doubles: the direction's nonzero
// components within the plain path's range, as every input and frame constant already is.
bool occlusionFitsPlainDouble(SpacePoint towardViewer);

} // namespace saddleplot
