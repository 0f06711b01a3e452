// The pixels a curve of the picture painted last, read from the curve the raster keeps for each
// pixel: where the tests find a curve to point at or to compare a highlight with.
#pragma once

#include "plot_surface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace saddleplot::testing {

inline std::vector<Pixel> pixelsOfCurve(const PlotSurface& surface, Curve curve) {
    std::vector<Pixel> pixels;
    const std::vector<CurveCode>& codes = surface.curveCodes();
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (codes[at] == curveCode(curve))
            pixels.push_back({static_cast<std::int64_t>(at % kPlotSize),
                              static_cast<std::int64_t>(at / kPlotSize)});
    }
    return pixels;
}

} // namespace saddleplot::testing
