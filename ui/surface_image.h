#pragma once

#include "plot_surface.h"
#include "see_through.h"

#include <QImage>

#include <optional>

namespace saddleplot {

// The raster as a QImage, one pixel for one pixel. With a see-through colour, every pixel of
// that colour gets alpha 0 (what "inv" shows as window background, and saves as such).
QImage surfaceImage(const PlotSurface& surface, std::optional<Rgb> seeThrough = std::nullopt);

} // namespace saddleplot
