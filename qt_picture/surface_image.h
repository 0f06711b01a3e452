// The raster as QtGui shows and writes it: a QImage, with or without a palette.
#pragma once

#include "plot_surface.h"
#include "see_through.h"

#include <QImage>

#include <optional>

namespace saddleplot {

// The raster as a QImage, one pixel for one pixel. With a see-through colour, every pixel of
// that colour gets alpha 0 (what "inv" shows as window background, and saves as such).
QImage surfaceImage(const PlotSurface& surface, std::optional<Rgb> seeThrough = std::nullopt);

// The same pixels with a palette, as pictures are written to files, when there are 256 colours
// at most (a picture without the axis letters has seven at most); otherwise surfaceImage.
// A quarter of the memory, and a third of the bytes to compress with none of the per-row
// filter search that PNG does for full-colour rows.
QImage compactSurfaceImage(const PlotSurface& surface,
                           std::optional<Rgb> seeThrough = std::nullopt);

} // namespace saddleplot
