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

void paintCurveLines(QPainter& painter, const VectorCurve& curve, Rgb colour) {
    // One unit wide, as a pixel of the raster: the picture keeps its look at any scale.
    painter.setPen(QPen(colourOf(colour), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    for (const auto& branch : curve.branches) {
        if (branch.size() == 1) { // a curve of one sample: a dot
            painter.drawPoint(pointOf(branch.front()));
            continue;
        }
        for (std::size_t i = 0; i < branch.size(); ++i) {
            if (i == 0)
                path.moveTo(pointOf(branch[i]));
            else
                path.lineTo(pointOf(branch[i]));
        }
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
