// The vector picture painted with QPainter, the one way it is painted: into a PDF page and
// onto the full screen. Qt picture glue (QtGui), shared by the window and the renderer.
#include "vector_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace saddleplot {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

QPointF pointOf(VectorPoint point) {
    return {point.x, point.y};
}

void paintLetter(QPainter& painter, const VectorLetter& letter) {
    painter.fillRect(QRectF(pointOf(letter.topLeft), QSizeF(letter.width, letter.height)),
                     Qt::white);
    QFont font(QString::fromStdString(letter.font.family));
    font.setPixelSize(std::max(1, static_cast<int>(letter.font.pixelSize)));
    painter.setFont(font);
    painter.setPen(colourOf(letter.font.colour));
    painter.drawText(QPointF(letter.topLeft.x, letter.topLeft.y + letter.font.ascent),
                     QString::fromStdString(letter.text));
}

} // namespace

void appendToPath(QPainterPath& path, const VectorPath& branch) {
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

void paintCurveLines(QPainter& painter, const VectorCurve& curve, Rgb colour) {
    // One unit wide, as a pixel of the raster: the picture keeps its look at any scale.
    painter.setPen(QPen(colourOf(colour), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    for (const VectorPath& branch : curve.branches) {
        if (branch.segments.empty()) { // a curve of one sample: a dot
            painter.drawPoint(pointOf(branch.start));
            continue;
        }
        appendToPath(path, branch);
    }
    painter.drawPath(path);
}

void paintVectorPicture(QPainter& painter, const VectorPicture& picture) {
    const QRectF square(0, 0, kPlotSize, kPlotSize);
    painter.setClipRect(square);
    if (!picture.transparent)
        painter.fillRect(square, Qt::black);
    for (const VectorCurve& curve : picture.curves) {
        paintCurveLines(painter, curve, curve.colour);
        if (curve.letter)
            paintLetter(painter, *curve.letter);
    }
}

} // namespace saddleplot
