// The raster recoloured for paper, with the print style's caption and legend under it.
// Qt picture glue (QtGui), shared by the window and the renderer.
#include "print_image.h"

#include "vector_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace saddleplot {

QImage printImage(const PlotSurface& raster, const VectorPicture& letters,
                  const PrintSheet& sheet) {
    QImage image(kPlotSize, static_cast<int>(std::ceil(sheet.height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int row = 0; row < kPlotSize; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < kPlotSize; ++column) {
            if (const auto curve = raster.curveAt(column, row))
                line[column] = 0xFF000000u | factsOf(sheet.lookOf(curve->family)).colour;
        }
    }
    // The letters and their boxes, as the raster set them: over the axes' lines, never
    // recoloured as one of them.
    for (const VectorCurve& curve : letters.curves) {
        if (!curve.letter)
            continue;
        const VectorLetter& letter = *curve.letter;
        const auto inside = [](double at) {
            return static_cast<int>(std::clamp(at, 0.0, double{kPlotSize}));
        };
        const int left = inside(letter.topLeft.x), right = inside(letter.topLeft.x + letter.width);
        const int top = inside(letter.topLeft.y), bottom = inside(letter.topLeft.y + letter.height);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column)
                image.setPixel(column, row, 0xFF000000u | raster.pixel(column, row));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPrintSheet(painter, sheet);
    return image;
}

} // namespace saddleplot
