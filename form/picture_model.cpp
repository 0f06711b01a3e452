// The picture on screen, decided once for the window and the page: the raster's life, its
// see-through colour and the readout under the pointer. Form layer, standard C++ only.
#include "picture_model.h"

#include "see_through.h"

namespace saddleplot {

PictureModel::PictureModel(const TextRenderer& textRenderer, char decimalSeparator,
                           PictureView& view)
    : decimalSeparator_(decimalSeparator), view_(view), raster_(textRenderer) {}

PlotSurface& PictureModel::surface() {
    dropReadout(); // the curves are about to be painted again
    const bool isNew = !raster_;
    PlotSurface& surface = raster_.surface();
    if (isNew) {
        seeThrough_.reset();
        view_.rasterChanged(true);
    }
    stale_ = true;
    return surface;
}

void PictureModel::dropRaster() {
    dropReadout();
    const bool hadRaster = hasRaster();
    raster_.reset();
    seeThrough_.reset();
    stale_ = false;
    if (hadRaster)
        view_.rasterChanged(false);
}

void PictureModel::setTransparent(bool transparent) {
    raster_.setTransparent(transparent);
    if (raster_)
        stale_ = true;
}

std::optional<Rgb> PictureModel::hiddenColour() {
    if (!raster_)
        return std::nullopt;
    if (!seeThrough_)
        seeThrough_ = seeThroughColour(*raster_);
    return raster_->Transparent ? seeThrough_ : std::nullopt;
}

std::optional<Curve> PictureModel::curveNear(int column, int row) const {
    return raster_ ? saddleplot::curveNear(*raster_, column, row) : std::nullopt;
}

void PictureModel::pointerMoved(int column, int row) {
    if (hintShown_ || (pointedCurve_ && !pointsAtSameSection(curveNear(column, row))))
        dropReadout();
}

// The four rays of z = z0 are one section: moving from one to another keeps its readout.
bool PictureModel::pointsAtSameSection(std::optional<Curve> curve) const {
    return curve && pointedCurve_ && sameSection(*curve, *pointedCurve_);
}

void PictureModel::pointerRested(int column, int row) {
    const std::optional<Curve> curve = curveNear(column, row);
    if (!curve) {
        dropReadout();
        hintShown_ = true;
        view_.showHint();
        return;
    }
    hintShown_ = false;
    view_.showReadout(describeCurve(*curve, *raster_->drawing, decimalSeparator_).text);
    if (pointsAtSameSection(curve))
        return;
    pointedCurve_ = curve;
    view_.showHighlight(curveHighlight(*raster_, *curve));
}

void PictureModel::dropReadout() {
    if (!pointedCurve_ && !hintShown_)
        return;
    pointedCurve_.reset();
    hintShown_ = false;
    view_.hideReadout();
}

} // namespace saddleplot
