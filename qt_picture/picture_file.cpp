// Pictures as files: the formats by extension, and the whole file's bytes (PNG, SVG or PDF)
// made before anything is written. Qt picture glue (QtGui), shared by the window and the renderer.
#include "picture_file.h"

#include "pdf_picture.h"
#include "png_writer.h"
#include "surface_image.h"
#include "svg_picture.h"
#include "vector_picture.h"

#include <QBuffer>
#include <QFileInfo>

namespace saddleplot {

QString extensionOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return QStringLiteral("png");
    case PictureFormat::Svg:
        return QStringLiteral("svg");
    case PictureFormat::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

std::optional<PictureFormat> pictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (PictureFormat format : kPictureFormats) {
        if (suffix == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

QByteArray pictureFileBytes(const PlotSurface& raster, std::optional<Rgb> hiddenColour,
                            PictureFormat format, const TextRenderer& textRenderer) {
    if (format == PictureFormat::Png) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        writePng(compactSurfaceImage(raster, hiddenColour), buffer);
        return png;
    }
    const VectorPicture picture = vectorPicture(raster.drawing.value(), textRenderer);
    if (format == PictureFormat::Pdf)
        return pdfDocument(picture);
    const std::string svg = svgDocument(picture);
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

} // namespace saddleplot
