#include "plot_image.h"

#include "surface_image.h"

#include <QPainter>

namespace saddleplot {

PlotImage::PlotImage(QWidget* parent) : QWidget(parent) {}

PlotImage::~PlotImage() = default;

PlotSurface& PlotImage::surface() {
    if (!raster_) {
        raster_ = std::make_unique<PlotSurface>(textRenderer_);
        raster_->Transparent = transparent_;
        seeThrough_.reset();
        emit hasPictureChanged(true);
    }
    pictureStale_ = true;
    update();
    return *raster_;
}

void PlotImage::dropRaster() {
    const bool hadPicture = hasPicture();
    raster_.reset();
    seeThrough_.reset();
    picture_ = QImage();
    pictureStale_ = false;
    update();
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
    if (!seeThrough_)
        seeThrough_ = seeThroughColour(*raster_);
    return raster_->Transparent ? seeThrough_ : std::nullopt;
}

void PlotImage::paintEvent(QPaintEvent*) {
    if (!raster_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

} // namespace saddleplot
