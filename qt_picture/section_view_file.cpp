// A section's view painted with QPainter, into a PNG or a PDF page, as the SVG writer of the
// core draws it. Qt picture glue (QtGui), shared by the window and the renderer.
#include "section_view_file.h"

#include "png_writer.h"
#include "svg_picture.h"
#include "vector_painter.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>

namespace saddleplot {

namespace {

constexpr int kDotsPerInch = 96; // one pixel of the view is one pixel of the screen
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;
const QColor kCurveColour(0xc0, 0, 0);
const QColor kAsymptoteColour(0x80, 0x80, 0x80);

void strokePaths(QPainter& painter, const std::vector<VectorPath>& paths, QPen pen) {
    QPainterPath path;
    for (const VectorPath& branch : paths)
        appendToPath(path, branch);
    pen.setCapStyle(Qt::RoundCap);
    painter.strokePath(path, pen);
}

QPen dashedPen(const QColor& colour, double width, double dash, double gap) {
    QPen pen(colour, width);
    pen.setDashPattern({dash / width, gap / width}); // in widths of the pen
    return pen;
}

} // namespace

void paintSectionView(QPainter& painter, const SectionView& view) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, view.width, view.height), Qt::white);
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setPen(QPen(Qt::black, 1));
    const auto text = [&](QPointF at, const std::string& label, int anchor) {
        const QString written = QString::fromStdString(label);
        // anchor: 0 start, 1 middle, 2 end, as SVG's text-anchor
        painter.drawText(QPointF(at.x() - anchor * metrics.horizontalAdvance(written) / 2, at.y()),
                         written);
    };
    for (const ViewAxis& axis : view.axes) {
        const bool across = axis.from.y == axis.to.y;
        painter.drawLine(QPointF(axis.from.x, axis.from.y), QPointF(axis.to.x, axis.to.y));
        for (const ViewTick& tick : axis.ticks) {
            const QPointF at =
                across ? QPointF(tick.at, axis.from.y) : QPointF(axis.from.x, tick.at);
            painter.drawLine(at, across ? at + QPointF(0, 5) : at - QPointF(5, 0));
            text(across ? at + QPointF(0, 18) : at + QPointF(-8, 4), tick.label, across ? 1 : 2);
        }
        text(across ? QPointF(axis.to.x, axis.to.y - 6) : QPointF(axis.to.x + 8, axis.to.y + 4),
             std::string(1, axis.name), across ? 2 : 0);
    }
    strokePaths(painter, view.asymptotes, dashedPen(kAsymptoteColour, 1.5, 4, 4));
    strokePaths(painter, view.dashed, dashedPen(kCurveColour, 1.5, 6, 4));
    strokePaths(painter, view.solid, QPen(kCurveColour, 1.5));
    for (const ViewMark& mark : view.marks) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPointF(mark.at.x, mark.at.y), 3, 3);
        painter.setPen(Qt::black);
        text(QPointF(mark.at.x + 6, mark.at.y - 6), mark.label, 0);
    }
}

QByteArray sectionViewFileBytes(const SectionView& view, PictureFormat format) {
    if (format == PictureFormat::Svg)
        return QByteArray::fromStdString(svgDocument(view));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        QImage image(static_cast<int>(std::lround(view.width)),
                     static_cast<int>(std::lround(view.height)), QImage::Format_RGB32);
        {
            QPainter painter(&image);
            paintSectionView(painter, view);
        }
        writePng(image, buffer);
        return bytes;
    }
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("saddleplot"));
        writer.setTitle(QString::fromStdString(view.equation.empty() ? "" : view.equation.front()));
        writer.setResolution(kDotsPerInch);
        writer.setPageSize(QPageSize(
            QSizeF(view.width * kPointsPerPixel, view.height * kPointsPerPixel), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        paintSectionView(painter, view);
    }
    return bytes;
}

} // namespace saddleplot
