// The window's plot image: the picture model's raster shown one to one, its readout as a
// tooltip with a highlight over it, and the explorer's plane. Window (Qt Widgets).
#include "plot_image.h"

#include "readout.h"
#include "surface_image.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace saddleplot {

PlotImage::PlotImage(char decimalSeparator, QWidget* parent)
    : QWidget(parent), model_(textRenderer_, decimalSeparator, *this) {
    setMouseTracking(true); // to drop the readout as soon as the pointer leaves its curve
    connect(&pointer_, &PicturePointer::viewRequested, this, &PlotImage::requestView);
}

PlotImage::~PlotImage() = default;

PlotSurface& PlotImage::surface() {
    PlotSurface& surface = model_.surface();
    update();
    return surface;
}

void PlotImage::describePicture() {
    const PlotSurface* raster = model_.raster();
    const bool drawn = raster && raster->drawing;
    setAccessibleDescription(
        drawn ? QString::fromStdString(saddleplot::describePicture(*raster->drawing)) : QString());
}

void PlotImage::dropRaster() {
    model_.dropRaster();
    image_ = QImage();
    planeHighlight_ = QImage(); // it belongs to the picture
    describePicture();
    update();
    emit litPlaneChanged();
}

void PlotImage::setTransparent(bool transparent) {
    model_.setTransparent(transparent);
    update();
}

QImage PlotImage::shownImage() {
    // The drawing command paints into the raster directly; convert it once per change
    // rather than on every paint.
    if (model_.hasRaster() && model_.stale()) {
        image_ = surfaceImage(*model_.raster(), model_.hiddenColour());
        model_.shown();
    }
    return image_;
}

void PlotImage::paintEvent(QPaintEvent*) {
    if (!model_.hasRaster())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shownImage());
    if (!planeHighlight_.isNull())
        painter.drawImage(0, 0, planeHighlight_);
    if (!highlight_.isNull())
        painter.drawImage(0, 0, highlight_);
}

void PlotImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto curve = curveNear(event->position().toPoint())) {
        emit curveDoubleClicked(*curve);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PlotImage::keyPressEvent(QKeyEvent* event) {
    if (turnKeyPressed(*event))
        return;
    QWidget::keyPressEvent(event);
}

bool PlotImage::turnKeyPressed(const QKeyEvent& event) {
    const std::optional<TurnKey> key = turnKeyOf(event);
    if (!key)
        return false;
    if (model_.hasRaster())
        requestView(turnedByKey(model_.view(), *key));
    return true;
}

void PlotImage::setView(const DrawingView& view) {
    model_.setView(view);
    update();
}

void PlotImage::rasterChanged(bool hasRaster) {
    emit hasRasterChanged(hasRaster);
}

void PlotImage::pictureRedrawn() {
    update();
}

void PlotImage::showReadout(const std::string& text) {
    pointer_.showReadout(text);
}

// The curve over a see-through image, lit as the core says.
namespace {

// A see-through layer over the picture, for what is lit on screen only.
void clearLayer(QImage& layer) {
    if (layer.isNull())
        layer = QImage(kPlotSize, kPlotSize, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
}

void lightPixels(QImage& image, const std::vector<Pixel>& pixels, Rgb colour) {
    const QRgb argb = 0xFF000000u | colour;
    for (const Pixel& pixel : pixels) {
        if (pixel.column >= 0 && pixel.column < image.width() && pixel.row >= 0 &&
            pixel.row < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(pixel.row)))[pixel.column] =
                argb;
    }
}

} // namespace

void PlotImage::showHighlight(const CurveHighlight& highlight) {
    clearLayer(highlight_);
    lightPixels(highlight_, highlight.pixels, highlight.colour);
    update();
}

// Redone at each step of the plane: only this layer, the picture's image is kept as it was.
void PlotImage::showPlaneHighlight(const PlaneHighlight& highlight) {
    if (!model_.hasRaster())
        return;
    clearLayer(planeHighlight_);
    lightPixels(planeHighlight_, highlight.outline, highlight.outlineColour);
    lightPixels(planeHighlight_, highlight.section, highlight.colour); // the section over it
    update();
    emit litPlaneChanged();
}

void PlotImage::hidePlaneHighlight() {
    planeHighlight_ = QImage();
    update();
    emit litPlaneChanged();
}

void PlotImage::showHint() {
    pointer_.showHint();
}

void PlotImage::hideReadout() {
    highlight_ = QImage();
    PicturePointer::hideTooltip();
    update();
}

} // namespace saddleplot
