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
    }
    pictureStale_ = true;
    update();
    return *raster_;
}

void PlotImage::dropRaster() {
    raster_.reset();
    seeThrough_.reset();
    picture_ = QImage();
    pictureStale_ = false;
    update();
}

void PlotImage::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (raster_) {
        raster_->Transparent = transparent;
        pictureStale_ = true;
        update();
    }
}

void PlotImage::paintEvent(QPaintEvent*) {
    if (!raster_)
        return;
    // The drawing command paints into the raster directly; convert it once per change
    // rather than on every paint.
    if (pictureStale_) {
        if (!seeThrough_)
            seeThrough_ = seeThroughColour(*raster_);
        picture_ = surfaceImage(*raster_, raster_->Transparent ? seeThrough_ : std::nullopt);
        pictureStale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace saddleplot
