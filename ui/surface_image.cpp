/*
 * Turns the plot's raster into a Qt image, with the see-through colour, if given, cut out.
 */
#include "surface_image.h"

namespace saddleplot {

QImage surfaceImage(const PlotSurface& surface, std::optional<Rgb> seeThrough) {
    QImage image(kPlotSize, kPlotSize, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int row = 0; row < kPlotSize; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < kPlotSize; ++column) {
            const Rgb colour = surface.pixel(column, row);
            const bool hidden = seeThrough && colour == *seeThrough;
            // Opaque pixels need alpha 0xFF on top of the colour: 0x00FF0000 becomes 0xFFFF0000.
            line[column] = hidden ? qRgba(0, 0, 0, 0) : (0xFF000000u | colour);
        }
    }
    return image;
}

} // namespace saddleplot
