#include "page_image.h"

#include "readout.h"
#include "see_through.h"
#include "svg_picture.h"
#include "vector_picture.h"

namespace saddleplot {

namespace {

void putRgba(std::vector<std::uint8_t>& rgba, std::size_t at, Rgb colour, std::uint8_t alpha) {
    rgba[4 * at] = static_cast<std::uint8_t>(colour >> 16);
    rgba[4 * at + 1] = static_cast<std::uint8_t>(colour >> 8);
    rgba[4 * at + 2] = static_cast<std::uint8_t>(colour);
    rgba[4 * at + 3] = alpha;
}

// A view of the module's memory for the page, used at once, before the core runs again and may
// move it: a copy of the megabyte would cost more than the drawing.
emscripten::val viewOf(const std::vector<std::uint8_t>& rgba) {
    return emscripten::val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

} // namespace

PageImage::PageImage(emscripten::val page, const TextRenderer& textRenderer, char decimalSeparator)
    : page_(std::move(page)), textRenderer_(textRenderer), decimalSeparator_(decimalSeparator) {}

PlotSurface& PageImage::surface() {
    dropReadout(); // the curves are about to be painted again
    if (!raster_) {
        raster_ = std::make_unique<PlotSurface>(textRenderer_);
        raster_->Transparent = transparent_;
        seeThrough_.reset();
    }
    stale_ = true;
    return *raster_;
}

void PageImage::dropRaster() {
    dropReadout();
    const bool hadPicture = raster_ != nullptr;
    raster_.reset();
    seeThrough_.reset();
    stale_ = false;
    if (hadPicture)
        page_.call<void>("clearPicture");
}

void PageImage::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (raster_) {
        raster_->Transparent = transparent;
        stale_ = true;
    }
}

std::string PageImage::svgDocument() const {
    if (!raster_ || !raster_->drawing)
        return {};
    return saddleplot::svgDocument(vectorPicture(*raster_->drawing, textRenderer_));
}

void PageImage::update() {
    if (!raster_ || !stale_)
        return;
    if (!seeThrough_)
        seeThrough_ = seeThroughColour(*raster_);
    const bool transparent = raster_->Transparent;
    const std::vector<Rgb>& pixels = raster_->pixels();
    rgba_.resize(4 * pixels.size());
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const bool hidden = transparent && pixels[at] == *seeThrough_;
        putRgba(rgba_, at, hidden ? colors::kBlack : pixels[at], hidden ? 0 : 255);
    }
    stale_ = false;
    // Told even when the drawing stopped with an error: what was painted stays on screen.
    const std::string description = raster_->drawing ? describePicture(*raster_->drawing) : "";
    page_.call<void>("showPicture", viewOf(rgba_), description);
}

std::optional<Curve> PageImage::curveNear(int column, int row) const {
    return raster_ ? saddleplot::curveNear(*raster_, column, row) : std::nullopt;
}

void PageImage::pointerMoved(int column, int row) {
    if (pointedCurve_ && curveNear(column, row) != pointedCurve_)
        dropReadout();
}

void PageImage::pointerRested(int column, int row) {
    const std::optional<Curve> curve = curveNear(column, row);
    if (!curve) {
        dropReadout();
        return;
    }
    page_.call<void>("showReadout",
                     describeCurve(*curve, *raster_->drawing, decimalSeparator_).text);
    if (curve == pointedCurve_)
        return;
    pointedCurve_ = curve;
    const CurveHighlight highlight = curveHighlight(*raster_, *curve);
    highlightRgba_.assign(4 * raster_->pixels().size(), 0);
    for (const Pixel& pixel : highlight.pixels)
        putRgba(highlightRgba_, static_cast<std::size_t>(pixel.row * kPlotSize + pixel.column),
                highlight.colour, 255);
    page_.call<void>("showHighlight", viewOf(highlightRgba_));
}

void PageImage::dropReadout() {
    if (!pointedCurve_)
        return;
    pointedCurve_.reset();
    page_.call<void>("hideReadout");
}

} // namespace saddleplot
