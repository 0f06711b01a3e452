// The raster's life, one piece of code for the window, the page, the renderer and the tests.
// Form layer, standard C++ only.
#include "picture_raster.h"

namespace saddleplot {

PlotSurface& PictureRaster::surface() {
    if (!raster_) {
        raster_ = std::make_unique<PlotSurface>(textRenderer_);
        raster_->Transparent = transparent_;
    }
    return *raster_;
}

void PictureRaster::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (raster_)
        raster_->Transparent = transparent;
}

} // namespace saddleplot
