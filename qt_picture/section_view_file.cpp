// A section's view in QtGui: the core's raster as an image and a PNG, and the view painted with
// QPainter onto a PDF page as the SVG writer of the core draws it. Qt picture glue (QtGui),
// shared by the window and the renderer.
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

#include <optional>

namespace saddleplot {

namespace {

constexpr int kDotsPerInch = 96; // one pixel of the view is one pixel of the screen
// 72 points to 96 pixels makes 0.75, so a view 400 pixels wide gets a page 300 points wide.
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;
// 96 / 0.0254 is 3779.5, rounded up because QImage takes whole dots per metre.
constexpr int kDotsPerMeter = 3780; // 96 dots per inch

QColor colour(Rgb rgb) {
    return QColor::fromRgb(0xFF000000u | rgb);
}

// Joins all branches into one path and strokes it once. The pen goes to strokePath directly, so
// the painter's own pen stays as it was.
void strokePaths(QPainter& painter, const std::vector<VectorPath>& paths, double width, Rgb rgb,
                 std::optional<ViewDashes> dashes) {
    QPainterPath path;
    for (const VectorPath& branch : paths)
        appendToPath(path, branch);
    QPen pen(colour(rgb), width);
    if (dashes) {
        // Qt multiplies the pattern by the pen's width, so dividing first keeps the lengths in
        // pixels: a dash of 6 with a pen 2 wide is passed as 3 and drawn 6 long. The width must
        // not be zero.
        pen.setDashPattern({dashes->on / width, dashes->off / width}); // in widths of the pen
        pen.setCapStyle(Qt::FlatCap); // round caps would swallow the gaps
    } else {
        pen.setCapStyle(Qt::RoundCap);
    }
    painter.strokePath(path, pen);
}

} // namespace

QImage viewImage(const ViewRaster& raster) {
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    for (int row = 0; row < raster.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        // Format_RGB32 expects the top byte to be 0xFF, and the raster's colour fills the lower
        // three.
        for (int column = 0; column < raster.width; ++column)
            line[column] = 0xFF000000u | raster.pixel(column, row);
    }
    return image;
}

// Later steps cover earlier ones: paper, labels, axes and ticks, leaders, asymptotes, the curve,
// then the marks. The painter's font, pen and brush are left changed, so a caller that paints on
// must set its own.
void paintSectionView(QPainter& painter, const SectionView& view) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, view.width, view.height), colour(view_colours::kPaper));
    QFont font(QString::fromUtf8(view.look.fontFamily.data(),
                                 static_cast<qsizetype>(view.look.fontFamily.size())));
    font.setPixelSize(static_cast<int>(view.look.letterSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // This pen serves the labels, the axes, the ticks and the leaders alike; nothing replaces it
    // until the marks.
    painter.setPen(QPen(colour(view_colours::kInk), view.look.axisWidth));
    for (const ViewLabel& label : view.labels) {
        const QString text = QString::fromStdString(label.text);
        // The anchor's numeric value counts half widths, so the order of its enumerators matters:
        // for a text 40 wide, the values 0, 1 and 2 shift it left by 0, 20 and 40. The label's y
        // is the baseline.
        const double shift = static_cast<int>(label.anchor) * metrics.horizontalAdvance(text) / 2;
        painter.drawText(QPointF(label.at.x - shift, label.at.y), text); // 0, 1/2 or all of it
    }
    for (const ViewAxis& axis : view.axes) {
        painter.drawLine(QPointF(axis.from.x, axis.from.y), QPointF(axis.to.x, axis.to.y));
        for (const ViewTick& tick : axis.ticks) {
            const auto [from, to] = tickLine(axis, tick);
            painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
        }
    }
    for (const auto& [from, to] : view.leaders)
        painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    const double width = view.look.curveWidth;
    // Asymptotes go first, so that the curve stays on top where they run close together.
    strokePaths(painter, view.asymptotes, width, view_colours::kAsymptote, kAsymptoteDashes);
    strokePaths(painter, view.dashed, width, view_colours::kCurve, kBeyondDashes);
    strokePaths(painter, view.solid, width, view_colours::kCurve, std::nullopt);
    // Without an outline a mark is exactly kMarkRadius in radius; a pen would widen it by half its
    // width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(view_colours::kInk));
    for (const ViewMark& mark : view.marks)
        painter.drawEllipse(QPointF(mark.at.x, mark.at.y), kMarkRadius, kMarkRadius);
}

QByteArray sectionViewFileBytes(const SectionView& view, PictureFormat format,
                                const TextRenderer& textRenderer) {
    // The core writes the SVG whole, so neither the buffer nor textRenderer is needed.
    if (format == PictureFormat::Svg)
        return QByteArray::fromStdString(svgDocument(view));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        // Only the PNG uses textRenderer; the PDF sets its letters with the font named in the
        // view's look.
        writePng(viewImage(rasterizeSectionView(view, textRenderer)), buffer);
        return bytes;
    }
    {
        // The inner block ends the painter first and then the writer, so the PDF is complete in
        // the buffer before bytes is returned.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("saddleplot"));
        // The first line of the equation becomes the title; the test for empty guards front(),
        // which needs an element.
        writer.setTitle(QString::fromStdString(view.equation.empty() ? "" : view.equation.front()));
        writer.setResolution(kDotsPerInch);
        // Resolution, page size and margins are set before the painter starts on the writer.
        // Together they make one painter unit one pixel of the view, with the origin at the page's
        // corner.
        writer.setPageSize(QPageSize(
            QSizeF(view.width * kPointsPerPixel, view.height * kPointsPerPixel), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        paintSectionView(painter, view);
    }
    return bytes;
}

} // namespace saddleplot
