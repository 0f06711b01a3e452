// A section's view in pixels, one raster for every edition: the window and the page show it,
// the renderer writes it as a PNG and into each frame of a sweep. Lines are one pixel wide
// with no smoothing, like the picture's own; letters come from the edition's TextRenderer,
// so pixels differ between editions only inside letters.
#pragma once

#include "plot_surface.h"
#include "section_view.h"

#include <vector>

namespace saddleplot {

struct ViewRaster {
    int width = 0, height = 0;
    std::vector<Rgb> pixels; // row by row, from the top-left corner
    Rgb pixel(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(column)];
    }
};

// The view (of whole pixels width x height) on white paper: axes, ticks and leader lines black,
// every label set by textRenderer at the view's letter size, the curve solid inside the drawn
// region and dashed beyond it, the asymptotes dashed grey, the marks as small black discs.
ViewRaster rasterizeSectionView(const SectionView& view, const TextRenderer& textRenderer);

} // namespace saddleplot
