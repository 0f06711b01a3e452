/*
 * Matches file names to picture formats by extension, and builds the vector files by turning the
 * drawing into curves once and handing them to the PDF or SVG writer.
 */
#include "picture_file.h"

#include "pdf_picture.h"
#include "svg_picture.h"
#include "vector_picture.h"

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
    // Only the part after the last dot counts: "plot.v2.PDF" gives "pdf".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (PictureFormat format : kPictureFormats) {
        if (suffix == extensionOf(format))
            return format;
    }
    return std::nullopt;
}

QByteArray vectorPictureFile(const Drawing& drawing, PictureFormat format,
                             const TextRenderer& textRenderer) {
    const VectorPicture picture = vectorPicture(drawing, textRenderer);
    if (format == PictureFormat::Pdf)
        return pdfDocument(picture);
    const std::string svg = svgDocument(picture);
    // The bytes are copied with their length, so the result outlives the local string.
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

} // namespace saddleplot
