// The picture seen from any direction: a parallel orthographic projection by an azimuth and an
// elevation, fitted to the picture as the oblique view is. A second projection beside the
// oblique one, never a replacement: a drawing that is not turned never comes here. Core,
// standard C++ only.
#pragma once

#include "stored_double.h"
#include "view_frame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace saddleplot {

struct PlotParameters;

// Where the viewer stands, in degrees: the azimuth about Oz from +Ox towards +Oy, the
// elevation above the planes z = const (-90 under the surface ... 90 above it). Oz is drawn
// upwards; the viewer's right is (-sin az, cos az, 0).
struct ViewAngles {
    double azimuth = 0;
    double elevation = 0;
    friend bool operator==(const ViewAngles&, const ViewAngles&) = default;
};

// The first turned view, where a turn from the oblique view sets out: the orthographic view
// nearest to it (the oblique view looks along -(K, 1, K), from azimuth -109.5 and elevation
// -18.4 degrees: +y drawn down and to the left), rounded to the keys' step.
inline constexpr ViewAngles kFirstTurnedView{-110, -20};

// The elevation's bound either way, in degrees: straight down from above, or up from below.
inline constexpr double kSteepestElevation = 90;

// The azimuth into (-180, 180], exactly, and the elevation held within -90 ... 90. Both must be
// finite.
ViewAngles normalisedAngles(ViewAngles angles);

// How a picture is seen: the oblique view, or turned; and whether what lies behind the surface
// is drawn.
struct DrawingView {
    std::optional<ViewAngles> turned; // none: the oblique view
    bool hiddenLines = false;         // leave out what the surface hides
    friend bool operator==(const DrawingView&, const DrawingView&) = default;
};

// sin and cos of an angle in degrees, by the same operations on every machine: the angle
// reduced exactly to within 45 degrees of a multiple of 90, then two polynomials, each
// operation rounded to double. So a turned picture is the same everywhere, and a multiple of
// 90 degrees gives 0 and 1 exactly. The angle must be finite.
struct SineCosine {
    double sine = 0, cosine = 1;
};
SineCosine sineCosineOfDegrees(double degrees);

// A point relative to the saddle point.
struct SpacePoint {
    double x = 0, y = 0, z = 0;
};

// The orthographic projection for a pair of angles, its scale fitted so that the larger
// projected extent of the drawn region's box (|x| <= |P|, |y| <= V, Q <= z <= H) is 480 pixels,
// the box's projection centred on (250, 250):
//     column = 250 + round(right . p),  row = 250 + round(down . p + downOffset)
// for a point p relative to the saddle point. The constants are kept on the wide numbers, and
// as doubles where they fit, for the plain path.
class TurnedFrame {
public:
    static constexpr std::int64_t kCentre = 250; // pixels, column and row of the box's centre

    static TurnedFrame from(const PlotParameters& parameters, const ViewFrame& frame,
                            ViewAngles angles);

    const ViewFrame& frame() const { return frame_; }
    ViewAngles angles() const { return angles_; }
    // pixels per unit
    WideDouble wideScale() const { return wide_.scale; }
    // Toward the viewer, a unit vector: what hides a point lies along it.
    SpacePoint towardViewer() const { return towardViewer_; }
    // Whether every constant is a double of the plain path's range, or zero.
    bool fitsPlainDouble() const { return fitsPlain_; }

    // How far a move through space moves a point in the picture, in pixels right and down: the
    // projection's linear part.
    template <class N> ViewFrame::Offsets<N> displacement(N dx, N dy, N dz) const {
        const Constants<N>& c = constants<N>();
        return {c.right[0] * dx + c.right[1] * dy, (c.down[0] * dx + c.down[1] * dy) + c.down[2] * dz};
    }

    // Where a point lands before rounding, right of column 250 and below row 250.
    template <class N> ViewFrame::Offsets<N> offsets(N x, N y, N z) const {
        const ViewFrame::Offsets<N> moved = displacement(x, y, z);
        return {moved.right, moved.down + constants<N>().downOffset};
    }

    // A point relative to the saddle point.
    template <class N = WideDouble> Pixel pixel(double x, double y, double z) const {
        const ViewFrame::Offsets<N> at = offsets<N>(x, y, z);
        return {offsetRounded(kCentre, at.right), offsetRounded(kCentre, at.down)};
    }

    // The pixel mapping in the user's coordinates, rows (column, row) and columns x, y, z, 1:
    // the place a point rounds from. Throws FloatingPointOverflow beyond the double range.
    std::array<std::array<double, 4>, 2> matrix(double X0, double Y0, double Z0) const;

private:
    template <class N> struct Constants {
        N scale = 0;
        std::array<N, 2> right{}; // along x and y; Oz is upright, so never across
        std::array<N, 3> down{};
        N downOffset = 0; // where the box's centre lands from the saddle point's row
    };
    template <class N> const Constants<N>& constants() const {
        if constexpr (std::is_same_v<N, double>)
            return plain_;
        else
            return wide_;
    }

    ViewFrame frame_;
    ViewAngles angles_;
    SpacePoint towardViewer_;
    Constants<WideDouble> wide_;
    Constants<double> plain_; // the wide constants stored, where fitsPlain_
    bool fitsPlain_ = false;
};

} // namespace saddleplot
