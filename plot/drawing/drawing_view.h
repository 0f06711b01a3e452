// The views the passes draw in: the oblique view's frame itself, a turned frame, or either with
// the lines behind the surface left out. Each tells where a point lands (pixel<N>), and the
// frame it was fitted from, whose H and V the passes read. Core, standard C++ only.
#pragma once

#include "hidden_lines.h"
#include "turned_view.h"
#include "view_frame.h"

#include <concepts>
#include <optional>

namespace saddleplot {

namespace view_pixels {

// Below 2^62 in magnitude a place rounds, and takes its offset, inside the 64-bit range.
inline bool fitsRounding(WideDouble place) {
    return place.significand() == 0 || place.exponent() < 62;
}

} // namespace view_pixels

// Where a point relative to the saddle point lands, on the wide numbers, or none where a
// coordinate lies beyond the 64-bit range: a point far outside the picture, such as a far
// axis's, that a view other than the oblique one leaves out.
inline std::optional<Pixel> pixelIfAny(const ViewFrame& frame, SpacePoint point) {
    const auto at = frame.offsets(point.x, point.y, point.z);
    if (!view_pixels::fitsRounding(at.right) || !view_pixels::fitsRounding(at.down))
        return std::nullopt;
    return Pixel{offsetRounded(ViewFrame::kCentreColumn, at.right),
                 offsetRounded(ViewFrame::kTopRow, at.down)};
}
inline std::optional<Pixel> pixelIfAny(const TurnedFrame& turned, SpacePoint point) {
    using W = WideDouble;
    const auto at = turned.offsets<W>(point.x, point.y, point.z);
    if (!view_pixels::fitsRounding(at.right) || !view_pixels::fitsRounding(at.down))
        return std::nullopt;
    return Pixel{offsetRounded(TurnedFrame::kCentre, at.right),
                 offsetRounded(TurnedFrame::kCentre, at.down)};
}

inline const ViewFrame& frameOf(const ViewFrame& frame) {
    return frame;
}
inline const ViewFrame& frameOf(const TurnedFrame& turned) {
    return turned.frame();
}

// A view with what the surface hides left out: the passes' samples tested on N, the lines of
// z = z0 and the axes on the wide numbers, as those are drawn.
template <class View, class N> class HidingView {
public:
    HidingView(const View& view, const PlotParameters& p, SpacePoint towardViewer,
               WideDouble scale)
        : view_(view), samples_(p, towardViewer, scale), wide_(p, towardViewer, scale) {}

    const View& view() const { return view_; }
    template <class M = WideDouble> Pixel pixel(double x, double y, double z) const {
        return view_.template pixel<M>(x, y, z);
    }
    // A sample of the surface, as the passes take them.
    bool hides(double x, double y, double z) const { return samples_.hidesSurfacePoint(x, y, z); }
    const SurfaceOcclusion<WideDouble>& wide() const { return wide_; }

private:
    const View& view_;
    SurfaceOcclusion<N> samples_;
    SurfaceOcclusion<WideDouble> wide_;
};

template <class View, class N> const ViewFrame& frameOf(const HidingView<View, N>& hiding) {
    return frameOf(hiding.view());
}

// A view that leaves out what the surface hides.
template <class V>
concept HidesLines = requires(const V& view, double x) {
    { view.hides(x, x, x) } -> std::same_as<bool>;
    view.wide();
};

// The view a point of space is drawn in before hidden lines: the oblique frame or the turned one.
template <class V> const auto& seenIn(const V& view) {
    if constexpr (HidesLines<V>)
        return view.view();
    else
        return view;
}

} // namespace saddleplot
