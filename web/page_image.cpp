#include "page_image.h"

#include "see_through.h"

namespace saddleplot {

PageImage::PageImage(emscripten::val page, const TextRenderer& textRenderer)
    : page_(std::move(page)), textRenderer_(textRenderer) {}

PlotSurface& PageImage::surface() {
    if (!raster_) {
        raster_ = std::make_unique<PlotSurface>(textRenderer_);
        raster_->Transparent = transparent_;
        seeThrough_.reset();
    }
    stale_ = true;
    return *raster_;
}

void PageImage::dropRaster() {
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

void PageImage::update() {
    if (!raster_ || !stale_)
        return;
    if (!seeThrough_)
        seeThrough_ = seeThroughColour(*raster_);
    const bool transparent = raster_->Transparent;
    rgba_.resize(4 * raster_->pixels().size());
    std::size_t i = 0;
    for (const Rgb colour : raster_->pixels()) {
        const bool hidden = transparent && colour == *seeThrough_;
        rgba_[i++] = hidden ? 0 : static_cast<std::uint8_t>(colour >> 16);
        rgba_[i++] = hidden ? 0 : static_cast<std::uint8_t>(colour >> 8);
        rgba_[i++] = hidden ? 0 : static_cast<std::uint8_t>(colour);
        rgba_[i++] = hidden ? 0 : 255;
    }
    stale_ = false;
    page_.call<void>("showPicture",
                     emscripten::val(emscripten::typed_memory_view(rgba_.size(), rgba_.data())));
}

} // namespace saddleplot
