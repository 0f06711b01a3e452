// The PNG picture for paper: the raster's pixels in the print colours, with the caption and
// legend.
#pragma once

#include "plot_surface.h"
#include "print_style.h"
#include "vector_picture.h"

#include <QImage>

namespace saddleplot {

// The raster in the print style, without drawing it again: every pixel a curve painted takes
// its family's print colour on white paper, the axis letters keep theirs on their white boxes,
// and the sheet's caption and legend are painted below in Qt's fonts. Needs a QGuiApplication.
// letters says where the letters' boxes are (the vector picture's).
QImage printImage(const PlotSurface& raster, const VectorPicture& letters, const PrintSheet& sheet);

} // namespace saddleplot
