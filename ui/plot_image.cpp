/*
 * Shows the plot's raster on screen and explains it under the pointer. Painting code gets the
 * raster from surface(), which marks the converted picture stale; the next paint or request
 * converts it again. A resting pointer brings up a readout or a hint, and moving off the curve,
 * clicking or leaving takes the readout down. The highlight is a separate image laid over the
 * picture, so it never gets into what is saved.
 */
#include "plot_image.h"

#include "readout.h"
#include "surface_image.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <limits>

namespace saddleplot {

namespace {

// The curve over a see-through image, lit as the core says.
QImage highlightOf(const PlotSurface& surface, Curve curve) {
    const CurveHighlight highlight = curveHighlight(surface, curve);
    QImage image(kPlotSize, kPlotSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const Pixel& pixel : highlight.pixels)
        image.setPixel(static_cast<int>(pixel.column), static_cast<int>(pixel.row),
                       0xFF000000u | highlight.colour);
    return image;
}

} // namespace

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // to drop the readout as soon as the pointer leaves its curve
}

PlotImage::~PlotImage() = default;

PlotSurface& PlotImage::surface() {
    if (!raster_) {
        raster_ = std::make_unique<PlotSurface>(textRenderer_);
        raster_->Transparent = transparent_;
        // The see-through colour belongs to the raster before, so it must be found anew for this
        // one.
        seeThrough_.reset();
        emit hasPictureChanged(true);
    }
    // Marked even for a raster that already exists, since the caller may paint into it again.
    pictureStale_ = true;
    update();
    return *raster_;
}

void PlotImage::describePicture() {
    const bool drawn = raster_ && raster_->drawing;
    setAccessibleDescription(
        drawn ? QString::fromStdString(saddleplot::describePicture(*raster_->drawing)) : QString());
}

void PlotImage::dropRaster() {
    // The readout and its highlight describe a curve of this raster, so they go before it does.
    dropReadout();
    const bool hadPicture = hasPicture();
    raster_.reset();
    seeThrough_.reset();
    picture_ = QImage();
    pictureStale_ = false;
    describePicture();
    update();
    // Sent last, when hasPicture() already gives false, and only if there was a picture to drop.
    if (hadPicture)
        emit hasPictureChanged(false);
}

void PlotImage::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (raster_) {
        raster_->Transparent = transparent;
        pictureStale_ = true;
        update();
    }
}

QImage PlotImage::picture() {
    // The drawing command paints into the raster directly; convert it once per change
    // rather than on every paint.
    if (raster_ && pictureStale_) {
        picture_ = surfaceImage(*raster_, hiddenColour());
        pictureStale_ = false;
    }
    return picture_;
}

QImage PlotImage::compactPicture() {
    return raster_ ? compactSurfaceImage(*raster_, hiddenColour()) : QImage();
}

std::optional<Rgb> PlotImage::hiddenColour() {
    // This needs a raster, and both callers check for one first. The colour is found and kept even
    // while transparency is off, so switching it on later uses the colour first found.
    if (!seeThrough_)
        seeThrough_ = seeThroughColour(*raster_);
    return raster_->Transparent ? seeThrough_ : std::nullopt;
}

void PlotImage::paintEvent(QPaintEvent*) {
    if (!raster_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
    if (!highlight_.isNull())
        painter.drawImage(0, 0, highlight_);
}

bool PlotImage::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: { // the pointer rests
        const auto* help = static_cast<QHelpEvent*>(event);
        showReadout(help->pos(), help->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu: // a click hides the tooltip, so the highlight goes with it
        dropReadout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PlotImage::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<Curve> curve = curveNear(event->position().toPoint());
    // Another curve of the same section keeps the readout up; only a new section or the background
    // drops it.
    if (pointedCurve_ && (!curve || !sameSection(*curve, *pointedCurve_)))
        dropReadout();
    // The hint is about the background; on a curve the curve's readout is due instead.
    if (hintShown_ && curve) {
        hintShown_ = false;
        QToolTip::hideText();
    }
    QWidget::mouseMoveEvent(event);
}

void PlotImage::leaveEvent(QEvent* event) {
    hintShown_ = false;
    dropReadout();
    QWidget::leaveEvent(event);
}

std::optional<Curve> PlotImage::curveNear(QPoint position) const {
    return raster_ ? saddleplot::curveNear(*raster_, position.x(), position.y()) : std::nullopt;
}

QString PlotImage::readoutOf(Curve curve) const {
    if (!raster_ || !raster_->drawing)
        return {};
    return QString::fromStdString(describeCurve(curve, *raster_->drawing, decimalSeparator_).text);
}

void PlotImage::showReadout(QPoint position, QPoint globalPosition) {
    const std::optional<Curve> curve = curveNear(position);
    if (!curve) {
        // Dropping comes first because it hides the tooltip, which would otherwise take the new
        // hint with it.
        dropReadout();
        QToolTip::showText(globalPosition, QString::fromUtf8(kPictureHint), this);
        hintShown_ = true;
        return;
    }
    hintShown_ = false;
    // Shown until the pointer leaves the curve, so that tooltip and highlight go together.
    QToolTip::showText(globalPosition, readoutOf(*curve), this, {},
                       std::numeric_limits<int>::max());
    // An empty pointedCurve_ differs from any curve, so the first readout also builds the
    // highlight; resting on the same curve again does not rebuild it.
    if (curve != pointedCurve_) {
        pointedCurve_ = curve;
        highlight_ = highlightOf(*raster_, *curve);
        update();
    }
}

void PlotImage::dropReadout() {
    // With no curve pointed at, nothing is hidden, so a background hint on screen stays up.
    if (!pointedCurve_)
        return;
    pointedCurve_.reset();
    highlight_ = QImage();
    QToolTip::hideText();
    update();
}

} // namespace saddleplot
