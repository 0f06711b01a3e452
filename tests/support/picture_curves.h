// The curves of a picture as the tests find them: each with the section it lies in, and the
// pixels each painted last, read from the curve the raster keeps for each pixel.
#pragma once

#include "plane_section.h"
#include "plot_surface.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace saddleplot::testing {

struct CurveSection {
    Curve curve;
    PlaneSection section;
};

// Every curve the drawing paints but the axes, in the order of its passes, with its section.
inline std::vector<CurveSection> sectionsOfCurves(const Drawing& drawing) {
    std::vector<CurveSection> curves;
    for (const FamilyFacts& facts : kFamilies) {
        const IndexRange indices = facts.indices(drawing);
        for (std::int32_t index = indices.first; index <= indices.last; ++index) {
            const Curve curve{facts.family, index};
            if (const std::optional<PlaneSection> section = sectionOf(curve, drawing))
                curves.push_back({curve, *section});
        }
    }
    return curves;
}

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
