// The vector picture painted with QPainter, the one way it is painted: into a PDF page and
// onto the full screen, as on screen or in the print style. Qt picture glue (QtGui), shared by the
// window and the renderer.
#include "vector_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <optional>

namespace saddleplot {

namespace {

QColor colourOf(Rgb rgb) {
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

QPointF pointOf(VectorPoint point) {
    return {point.x, point.y};
}

void paintLetter(QPainter& painter, const VectorLetter& letter, std::optional<Rgb> textColour) {
    painter.fillRect(QRectF(pointOf(letter.topLeft), QSizeF(letter.width, letter.height)),
                     Qt::white);
    QFont font(QString::fromStdString(letter.font.family));
    font.setPixelSize(std::max(1, static_cast<int>(letter.font.pixelSize)));
    painter.setFont(font);
    painter.setPen(colourOf(textColour.value_or(letter.font.colour)));
    painter.drawText(QPointF(letter.topLeft.x, letter.topLeft.y + letter.font.ascent),
                     QString::fromStdString(letter.text));
}

// A print look's pen; its dashes in units of the pen's width, as QPen takes them.
QPen printPen(PrintLook look) {
    const PrintLookFacts& facts = factsOf(look);
    QPen pen(colourOf(facts.colour), facts.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (facts.dashed()) {
        QList<qreal> pattern;
        for (double dash : facts.dashes)
            pattern << dash / facts.width;
        pen.setDashPattern(pattern);
        pen.setCapStyle(Qt::FlatCap); // round caps would swallow the gaps
    }
    return pen;
}

// What the surface hides, on paper: the look's colour, thin and finely dashed.
QPen hiddenPen(PrintLook look) {
    QPen pen(colourOf(factsOf(look).colour), kHiddenWidth, Qt::SolidLine, Qt::FlatCap,
             Qt::RoundJoin);
    pen.setDashPattern({kHiddenDashes[0] / kHiddenWidth, kHiddenDashes[1] / kHiddenWidth});
    return pen;
}

void paintPaths(QPainter& painter, const std::vector<VectorPath>& branches, const QPen& pen) {
    painter.setPen(pen);
    QPainterPath path;
    for (const VectorPath& branch : branches) {
        if (branch.segments.empty()) { // a curve of one sample: a dot
            painter.drawPoint(pointOf(branch.start));
            continue;
        }
        appendToPath(path, branch);
    }
    painter.drawPath(path);
}

void paintText(QPainter& painter, const PrintText& text) {
    QFont font(QString::fromUtf8(kPrintFontFamily.data(),
                                 static_cast<qsizetype>(kPrintFontFamily.size())));
    font.setPixelSize(std::max(1, static_cast<int>(text.pixelSize)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pointOf(text.baseline), QString::fromStdString(text.text));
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
    paintPaths(painter, curve.branches,
               QPen(colourOf(colour), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintVectorPicture(QPainter& painter, const VectorPicture& picture) {
    const QRectF square(0, 0, kPlotSize, kPlotSize);
    painter.setClipRect(square);
    if (!picture.transparent)
        painter.fillRect(square, Qt::black);
    for (const VectorCurve& curve : picture.curves) {
        paintCurveLines(painter, curve, curve.colour);
        if (curve.letter)
            paintLetter(painter, *curve.letter, std::nullopt);
    }
}

void paintPrintPicture(QPainter& painter, const VectorPicture& picture, const PrintSheet& sheet) {
    painter.fillRect(QRectF(0, 0, kPlotSize, sheet.height), Qt::white);
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotSize, kPlotSize));
    for (const VectorCurve& curve : picture.curves) {
        const PrintLook look = sheet.lookOf(curve.curve.family);
        paintPaths(painter, curve.branches, printPen(look));
        if (!curve.hidden.empty())
            paintPaths(painter, curve.hidden, hiddenPen(look));
        if (curve.letter)
            paintLetter(painter, *curve.letter, colors::kBlack);
    }
    painter.restore();
    paintPrintSheet(painter, sheet);
}

void paintPrintSheet(QPainter& painter, const PrintSheet& sheet) {
    for (const PrintText& text : sheet.caption)
        paintText(painter, text);
    for (const PrintLegendEntry& entry : sheet.legend) {
        painter.setPen(printPen(entry.look));
        painter.drawLine(pointOf(entry.from), pointOf(entry.to));
        paintText(painter, entry.label);
    }
}

} // namespace saddleplot
