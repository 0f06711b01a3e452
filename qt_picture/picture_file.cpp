// Pictures as files: the formats by extension, and the whole file's bytes (PNG, SVG or PDF)
// made before anything is written. Qt picture glue (QtGui), shared by the window and the renderer.
#include "picture_file.h"

#include "pdf_picture.h"
#include "png_writer.h"
#include "print_image.h"
#include "surface_image.h"
#include "svg_picture.h"
#include "vector_picture.h"

#include <QBuffer>
#include <QFileInfo>

namespace saddleplot {

namespace {

// Encodes into memory, so that a PNG comes back as bytes just as the SVG and PDF do.
QByteArray pngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    writePng(image, buffer);
    return png;
}

// Copies by length, so the bytes outlive the temporary string that svgDocument hands in.
QByteArray bytesOf(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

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
    // Only what follows the last dot counts: "saddle.v2.PNG" gives "png". A name without a dot
    // gives an empty suffix, which matches no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (PictureFormat format : kPictureFormats) {
        if (suffix == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

QByteArray pictureFileBytes(const PlotSurface& raster, std::optional<Rgb> hiddenColour,
                            PictureFormat format, const TextRenderer& textRenderer,
                            PictureFileStyle style) {
    // Screen PNG needs the pixels alone and returns before the drawing is asked for; every other
    // combination below reads raster.drawing.
    if (format == PictureFormat::Png && style.style == PictureStyle::Screen)
        return pngBytes(compactSurfaceImage(raster, hiddenColour));
    const Drawing& drawing = raster.drawing.value();
    // Needed even for the print PNG: printImage finds the boxes of the axis letters in it.
    const VectorPicture picture = vectorPicture(drawing, textRenderer);
    if (style.style == PictureStyle::Screen) {
        return format == PictureFormat::Pdf ? pdfDocument(picture) : bytesOf(svgDocument(picture));
    }
    // From here on the style is the print one, and all three formats share this sheet.
    const PrintSheet sheet = printSheet(drawing, style.decimalSeparator);
    switch (format) {
    case PictureFormat::Png:
        return pngBytes(printImage(raster, picture, sheet));
    case PictureFormat::Pdf:
        return pdfDocument(picture, sheet);
    case PictureFormat::Svg:
        // SVG leaves the switch for the return below, which also gives the function a result after
        // the last case.
        break;
    }
    return bytesOf(svgDocument(picture, sheet));
}

} // namespace saddleplot
