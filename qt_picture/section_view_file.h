// A section's view in QtGui: its raster as an image for the screen and for PNG, and painted
// as vectors onto a PDF page; the SVG is the core's.
#pragma once

#include "picture_file.h"
#include "section_view.h"
#include "section_view_raster.h"

#include <QByteArray>
#include <QImage>

class QPainter;

namespace saddleplot {

// The raster, one pixel for one pixel, at 96 dots per inch as the pictures are.
QImage viewImage(const ViewRaster& raster);

// Paints a section's view as vectors in its pixels: white paper, the axes with their ticks,
// the curve solid inside the drawn region and dashed beyond it, the asymptotes dashed in grey,
// the marked points, and the view's labels and leader lines where it places them. Its letters
// need a QGuiApplication.
void paintSectionView(QPainter& painter, const SectionView& view);

// The view as a PNG of its raster, its letters set by textRenderer as the explorer sets them;
// or as a one-page PDF of its size, or the core's SVG.
QByteArray sectionViewFileBytes(const SectionView& view, PictureFormat format,
                                const TextRenderer& textRenderer);

} // namespace saddleplot
