// The raster as a QImage, one pixel for one pixel, with the see-through colour at alpha 0.
// Qt picture glue (QtGui), shared by the window and the renderer.
#include "surface_image.h"

#include <QList>

namespace saddleplot {

namespace {

QRgb shownColour(Rgb colour, std::optional<Rgb> seeThrough) {
    return seeThrough && colour == *seeThrough ? qRgba(0, 0, 0, 0) : (0xFF000000u | colour);
}

// A picture says 96 dots per inch, as screens do, in the files it is saved to. Left to Qt, the
// figure would come from the screen, or be 100 where no QGuiApplication runs, and the same
// picture would make two different files.
QImage newPicture(QImage::Format format) {
    constexpr int kDotsPerMeter = 3780; // 96 dots per inch
    QImage image(kPlotSize, kPlotSize, format);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

} // namespace

QImage surfaceImage(const PlotSurface& surface, std::optional<Rgb> seeThrough) {
    QImage image = newPicture(seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int row = 0; row < kPlotSize; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < kPlotSize; ++column)
            line[column] = shownColour(surface.pixel(column, row), seeThrough);
    }
    return image;
}

QImage compactSurfaceImage(const PlotSurface& surface, std::optional<Rgb> seeThrough) {
    QImage image = newPicture(QImage::Format_Indexed8);
    QList<QRgb> palette;
    Rgb previous = 0;
    qsizetype previousIndex = -1; // runs of one colour are the rule: look up only on a change
    for (int row = 0; row < kPlotSize; ++row) {
        uchar* line = image.scanLine(row);
        for (int column = 0; column < kPlotSize; ++column) {
            const Rgb colour = surface.pixel(column, row);
            if (previousIndex < 0 || colour != previous) {
                previous = colour;
                previousIndex = palette.indexOf(shownColour(colour, seeThrough));
                if (previousIndex < 0) {
                    if (palette.size() == 256)
                        return surfaceImage(surface, seeThrough);
                    previousIndex = palette.size();
                    palette.append(shownColour(colour, seeThrough));
                }
            }
            line[column] = static_cast<uchar>(previousIndex);
        }
    }
    image.setColorTable(palette);
    return image;
}

} // namespace saddleplot
