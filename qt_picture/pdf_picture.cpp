// The vector picture painted into a one-page PDF with QPdfWriter, the letters as real text.
// Qt picture glue (QtGui), shared by the window and the renderer.
#include "pdf_picture.h"

#include "vector_painter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace saddleplot {

namespace {

constexpr int kDotsPerInch = 96; // one unit of the picture is one pixel of the screen
constexpr double kPointsPerUnit = 72.0 / kDotsPerInch;

// The page of the picture, and with a sheet of its print style.
QByteArray document(const VectorPicture& picture, const PrintSheet* sheet) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("saddleplot"));
        writer.setTitle(QStringLiteral("Гиперболический параболоид"));
        writer.setResolution(kDotsPerInch);
        const double height = sheet ? sheet->height : kPlotSize;
        writer.setPageSize(QPageSize(QSizeF(kPlotSize * kPointsPerUnit, height * kPointsPerUnit),
                                     QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));

        QPainter painter(&writer);
        if (sheet)
            paintPrintPicture(painter, picture, *sheet);
        else
            paintVectorPicture(painter, picture);
    }
    return bytes;
}

} // namespace

QByteArray pdfDocument(const VectorPicture& picture) {
    return document(picture, nullptr);
}

QByteArray pdfDocument(const VectorPicture& picture, const PrintSheet& sheet) {
    return document(picture, &sheet);
}

} // namespace saddleplot
