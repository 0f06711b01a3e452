// The pixel of the picture taken back to the surface, and the drawn region's test for a
// point of it. Core, standard C++.
#include "surface_point.h"

#include "section_arcs.h"
#include "section_frame.h"

#include <array>
#include <cmath>
#include <memory>

namespace saddleplot {

namespace {

using W = WideDouble;

} // namespace

bool inDrawnRegion(const Drawing& drawing, double x, double y) {
    const Saddle s = Saddle::of(drawing.parameters);
    const W dx = W(x) - W(s.X0), dy = W(y) - W(s.Y0);
    return drawnRegionHolds(drawing, dx, dy, s.rise(dx, dy));
}

std::optional<SpaceVector> pointOnSectionAt(const Drawing& drawing, const PlaneSection& section,
                                            int column, int row) {
    const std::unique_ptr<PictureMap> map = pictureMapOf(drawing);
    const int across = static_cast<int>(section.plane);
    SpaceVector origin; // the plane's point over the saddle point
    const std::array<double*, 3> coordinate{&origin.x, &origin.y, &origin.z};
    *coordinate[static_cast<std::size_t>(across)] = section.at;
    const VectorPoint placed = map->place({origin.x, origin.y, origin.z});
    // The moves along the plane's two other axes, and the pixel's offset, in pixels.
    std::array<VectorPoint, 2> axes;
    std::array<int, 2> which{};
    for (int k = 0, axis = 0; axis < 3; ++axis) {
        if (axis == across)
            continue;
        const std::array<W, 3> unit{W(axis == 0 ? 1 : 0), W(axis == 1 ? 1 : 0),
                                    W(axis == 2 ? 1 : 0)};
        which[static_cast<std::size_t>(k)] = axis;
        axes[static_cast<std::size_t>(k++)] = map->displacement(unit[0], unit[1], unit[2]);
    }
    const double rx = column + kPixelCentre - placed.x, ry = row + kPixelCentre - placed.y;
    const double det = axes[0].x * axes[1].y - axes[0].y * axes[1].x;
    if (!std::isfinite(det) || det == 0)
        return std::nullopt;
    const std::array<double, 2> along{(rx * axes[1].y - ry * axes[1].x) / det,
                                      (axes[0].x * ry - axes[0].y * rx) / det};
    for (std::size_t k = 0; k < 2; ++k)
        *coordinate[static_cast<std::size_t>(which[k])] = along[k];
    return origin;
}

} // namespace saddleplot
