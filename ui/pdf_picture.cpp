/*
 * Turns a picture made of curves and letters into a one-page PDF held in memory. Curves are
 * painted in their given order, each followed by its letter, so a later curve can cover an earlier
 * letter. Coordinates go to the painter unscaled, because page size and resolution are chosen to
 * make one unit one dot.
 */
#include "pdf_picture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace saddleplot {

namespace {

constexpr int kDotsPerInch = 96; // one unit of the picture is one pixel of the screen
// 72 / 96 = 0.75, so a side of 400 units would be 300 points.
constexpr double kPointsPerUnit = 72.0 / kDotsPerInch;

QColor colourOf(Rgb rgb) {
    // The top byte is set to make the colour opaque: 0x00FF00 becomes 0xFF00FF00.
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

QPointF pointOf(VectorPoint point) {
    return {point.x, point.y};
}

void drawCurve(QPainter& painter, const VectorCurve& curve) {
    painter.setPen(QPen(colourOf(curve.colour), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    for (const VectorPath& branch : curve.branches) {
        if (branch.segments.empty()) { // a curve of one sample: a dot
            painter.drawPoint(pointOf(branch.start));
            continue;
        }
        // Each branch starts with its own move, so one path holds them all without a line joining
        // the gaps.
        path.moveTo(pointOf(branch.start));
        for (const PathSegment& segment : branch.segments) {
            const auto& p = segment.points;
            switch (segment.kind) {
            case PathSegment::Kind::Line:
                path.lineTo(pointOf(p[0]));
                break;
            case PathSegment::Kind::Quadratic:
                path.quadTo(pointOf(p[0]), pointOf(p[1]));
                break;
            case PathSegment::Kind::Cubic:
                path.cubicTo(pointOf(p[0]), pointOf(p[1]), pointOf(p[2]));
                break;
            }
        }
    }
    painter.drawPath(path);
}

void drawLetter(QPainter& painter, const VectorLetter& letter) {
    // The white box comes first and hides the curves under the letter.
    painter.fillRect(QRectF(pointOf(letter.topLeft), QSizeF(letter.width, letter.height)),
                     Qt::white);
    QFont font(QString::fromStdString(letter.font.family));
    // A pixel size must be above zero, and the cast drops the fraction: 0.6 would become 0, so it
    // is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(letter.font.pixelSize)));
    painter.setFont(font);
    painter.setPen(colourOf(letter.font.colour));
    // drawText takes the baseline, not the top, so the ascent is added to the letter's top edge.
    painter.drawText(QPointF(letter.topLeft.x, letter.topLeft.y + letter.font.ascent),
                     QString::fromStdString(letter.text));
}

} // namespace

QByteArray pdfDocument(const VectorPicture& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter and then the writer, which completes the document, before
        // bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("saddleplot"));
        writer.setTitle(QStringLiteral("Гиперболический параболоид"));
        writer.setResolution(kDotsPerInch);
        const double side = kPlotSize * kPointsPerUnit;
        writer.setPageSize(QPageSize(QSizeF(side, side), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));

        QPainter painter(&writer);
        const QRectF square(0, 0, kPlotSize, kPlotSize);
        painter.setClipRect(square);
        if (!picture.transparent)
            painter.fillRect(square, Qt::black);
        for (const VectorCurve& curve : picture.curves) {
            drawCurve(painter, curve);
            if (curve.letter)
                drawLetter(painter, *curve.letter);
        }
    }
    return bytes;
}

} // namespace saddleplot
