// The picture on screen, decided once for the window and the page: the raster's life, its
// see-through colour and the readout under the pointer. Form layer, standard C++ only.
#include "picture_model.h"

#include "grafic.h"
#include "see_through.h"

#include <algorithm>

namespace saddleplot {

namespace {

// Where a curve's readout is told: beside its top, or mid-picture where later curves hide all of
// it.
Pixel toldAt(const CurveHighlight& highlight) {
    return highlight.pixels.empty() ? Pixel{kPlotSize / 2, kPlotSize / 2} : highlight.pixels.front();
}

} // namespace

// Views are kept as plain pointers, so each must outlive the model or be removed first. This one
// stays at the front, where the overloads that name no view look for it.
PictureModel::PictureModel(const TextRenderer& textRenderer, char decimalSeparator,
                           PictureView& view)
    : decimalSeparator_(decimalSeparator), views_{&view}, raster_(textRenderer) {}

// The pointer moves over to the new view: nothing is pointed at there yet.
void PictureModel::addView(PictureView& view) {
    // Dropped before the new view joins, so it is not told to hide a readout it never showed.
    dropReadout();
    views_.push_back(&view);
}

void PictureModel::removeView(PictureView& view) {
    // Erased first, so the leaving view gets no further call while the remaining ones still learn
    // that the readout and its highlight are gone.
    std::erase(views_, &view);
    if (restingIn_ == &view)
        dropReadout();
}

template <class Tell> void PictureModel::tellViews(Tell tell) {
    // Walks a copy, because a view may add or remove views while being told, which would
    // invalidate iterators into views_. The check against the live list skips a view that has left
    // meanwhile; one added meanwhile waits for the next telling.
    const std::vector<PictureView*> told = views_;
    for (PictureView* view : told) {
        if (std::find(views_.begin(), views_.end(), view) != views_.end())
            tell(*view);
    }
}

PlotSurface& PictureModel::surface() {
    dropReadout(); // the curves are about to be painted again
    // Has to be asked before raster_.surface(), which creates the raster when there is none.
    const bool isNew = !raster_;
    PlotSurface& surface = raster_.surface();
    if (isNew) {
        seeThrough_.reset();
        tellViews([](PictureView& view) { view.rasterChanged(true); });
    }
    // Set on every call, since an existing raster is about to be painted on too, and after the
    // views are told, so a shown() from one of them cannot clear it.
    stale_ = true;
    return surface;
}

void PictureModel::dropRaster() {
    dropReadout();
    // Remembered before the reset, so a second drop in a row tells the views nothing. They are
    // told last, when hasRaster() is already false.
    const bool hadRaster = hasRaster();
    raster_.reset();
    seeThrough_.reset();
    stale_ = false;
    if (hadRaster)
        tellViews([](PictureView& view) { view.rasterChanged(false); });
}

void PictureModel::setTransparent(bool transparent) {
    raster_.setTransparent(transparent);
    if (raster_)
        stale_ = true;
}

void PictureModel::setView(const DrawingView& view) {
    // Stored before the early return, so a view chosen with no picture on screen still applies to
    // the next one. It also stays when the redraw below raises.
    view_ = view;
    if (!raster_ || !raster_->drawing)
        return;
    dropReadout(); // the curves are about to move
    stale_ = true;
    try {
        redrawInView(*raster_, view_);
    } catch (...) {
        // The raster already holds whatever was drawn before the error, so the views must show it
        // again before the error goes on to the caller.
        tellViews([](PictureView& each) { each.pictureRedrawn(); });
        throw;
    }
    tellViews([](PictureView& each) { each.pictureRedrawn(); });
}

std::optional<Rgb> hiddenColour(const PlotSurface& picture, std::optional<Rgb>& taken) {
    // The colour is taken even while Transparent is off; only the answer depends on the flag.
    // Switching it on later gives the colour taken at the first request.
    if (!taken)
        taken = seeThroughColour(picture);
    return picture.Transparent ? taken : std::nullopt;
}

std::optional<Rgb> PictureModel::hiddenColour() {
    return raster_ ? saddleplot::hiddenColour(*raster_, seeThrough_) : std::nullopt;
}

std::optional<Curve> PictureModel::curveNear(int column, int row) const {
    return raster_ ? saddleplot::curveNear(*raster_, column, row) : std::nullopt;
}

std::string PictureModel::description() const {
    return raster_ && raster_->drawing ? describePicture(*raster_->drawing, decimalSeparator_).text
                                       : std::string();
}

void PictureModel::pointerMoved(int column, int row) {
    // A hint goes on any move; a readout goes only when the new pixel finds no curve or one of
    // another section. With neither shown, no curve is looked up.
    if (hintShown_ || (pointedCurve_ && !pointsAtSameSection(curveNear(column, row))))
        dropReadout();
}

// The four rays of z = z0 are one section: moving from one to another keeps its readout.
bool PictureModel::pointsAtSameSection(std::optional<Curve> curve) const {
    return curve && pointedCurve_ && sameSection(*curve, *pointedCurve_);
}

void PictureModel::pointerRested(PictureView& view, int column, int row) {
    const std::optional<Curve> curve = curveNear(column, row);
    if (!curve) {
        // Clears the previous curve's highlight in all views. It also resets hintShown_ and
        // restingIn_, so both are set after it.
        dropReadout();
        hintShown_ = true;
        restingIn_ = &view;
        view.showHint();
        return;
    }
    hintShown_ = false;
    restingIn_ = &view;
    current_ = curve;
    view.showReadout(describeCurve(*curve, *raster_->drawing, decimalSeparator_).text);
    // The text is sent at every rest, the highlight only when the section changes. This test must
    // come before pointedCurve_ is assigned, or it would always match.
    if (pointsAtSameSection(curve))
        return;
    pointedCurve_ = curve;
    const CurveHighlight highlight = curveHighlight(*raster_, *curve);
    tellViews([&](PictureView& each) { each.showHighlight(highlight); });
}

std::optional<Curve> PictureModel::currentCurve() const {
    if (!raster_ || !raster_->drawing)
        return std::nullopt;
    // Without a key the remembered curve is only looked up in this drawing, and current_ is left
    // as it was.
    return walkedTo(*raster_->drawing, current_, std::nullopt);
}

std::optional<Pixel> PictureModel::currentCurvePixel() const {
    const std::optional<Curve> curve = currentCurve();
    if (!curve)
        return std::nullopt;
    return toldAt(curveHighlight(*raster_, *curve));
}

// Serves both focus and keys: an empty key is the focus arriving, a set one a step of the walk.
bool PictureModel::walk(PictureView& view, std::optional<PictureKey> key) {
    if (!raster_ || !raster_->drawing)
        return false;
    const std::optional<Curve> curve = walkedTo(*raster_->drawing, current_, key);
    if (!curve)
        return false;
    current_ = curve;
    const CurveHighlight highlight = curveHighlight(*raster_, *curve);
    const Pixel at = toldAt(highlight);
    // Within the same section the highlight stays lit and only the text and its place are told
    // anew. Otherwise the old readout is dropped first, since dropReadout clears pointedCurve_ and
    // restingIn_, assigned below.
    if (!pointsAtSameSection(curve)) {
        dropReadout();
        pointedCurve_ = curve;
        tellViews([&](PictureView& each) { each.showHighlight(highlight); });
    }
    hintShown_ = false;
    restingIn_ = &view;
    view.showCurrentCurve(describeCurve(*curve, *raster_->drawing, decimalSeparator_).text, at);
    return true;
}

void PictureModel::dropReadout() {
    if (!pointedCurve_ && !hintShown_)
        return;
    // The state is cleared before the views are told, so a view that calls back here returns at
    // the check above. current_ is kept on purpose of the walk: the keyboard resumes from that
    // curve, even in a later picture.
    pointedCurve_.reset();
    hintShown_ = false;
    restingIn_ = nullptr;
    tellViews([](PictureView& view) { view.hideReadout(); });
}

} // namespace saddleplot
