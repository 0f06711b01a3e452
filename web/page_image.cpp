// Shows the picture model on the page's canvases: the raster as RGBA pixels, the readout as a
// tooltip and its highlight on a canvas of its own. Page (WebAssembly).
#include "page_image.h"

#include "readout.h"

namespace saddleplot {

PageImage::PageImage(const Page& page, const TextRenderer& textRenderer, char decimalSeparator)
    : page_(page), model_(textRenderer, decimalSeparator, *this) {}

void PageImage::update() {
    if (!model_.hasRaster() || !model_.stale())
        return;
    const PlotSurface& raster = *model_.raster();
    const std::optional<Rgb> hidden = model_.hiddenColour();
    const std::vector<Rgb>& pixels = raster.pixels();
    rgba_.resize(4 * pixels.size());
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const bool isHidden = pixels[at] == hidden;
        putRgba(rgba_, at, isHidden ? colors::kBlack : pixels[at], isHidden ? 0 : 255);
    }
    model_.shown();
    // Told even when the drawing stopped with an error: what was painted stays on screen.
    page_.showPicture(rgba_, model_.description());
}

void PageImage::rasterChanged(bool hasRaster) {
    if (!hasRaster)
        page_.clearPicture();
}

void PageImage::showReadout(const std::string& text) {
    page_.showReadout(text);
}

void PageImage::showHighlight(const CurveHighlight& highlight) {
    highlight_.clear();
    highlight_.light(highlight.pixels, highlight.colour);
    page_.showHighlight(highlight_.rgba());
}

void PageImage::showHint() {
    page_.showHint(std::string(kPictureHint));
}

void PageImage::showCurrentCurve(const std::string& text, Pixel at) {
    page_.showCurrentCurve(text, static_cast<int>(at.column), static_cast<int>(at.row));
}

void PageImage::hideReadout() {
    page_.hideReadout();
}

} // namespace saddleplot
