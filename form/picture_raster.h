// The raster the drawing command paints into, as every holder of a picture keeps it: none until
// the command asks, then a black one kept until an input changes, taking the see-through
// setting («inv») kept for it. The picture model, the renderer and the tests' window hold one.
#pragma once

#include "plot_surface.h"

#include <memory>

namespace saddleplot {

// Read like the pointer it wraps: the raster, if there is one.
class PictureRaster {
public:
    // textRenderer sets the axis letters and outlives every raster.
    explicit PictureRaster(const TextRenderer& textRenderer) : textRenderer_(textRenderer) {}

    // The raster, or a new black one that is kept from now on.
    PlotSurface& surface();
    // Gone: the next surface() is a new one.
    void reset() { raster_.reset(); }
    // Kept for the next raster too.
    void setTransparent(bool transparent);

    PlotSurface* get() const { return raster_.get(); }
    PlotSurface& operator*() const { return *raster_; }
    PlotSurface* operator->() const { return raster_.get(); }
    explicit operator bool() const { return raster_ != nullptr; }

private:
    const TextRenderer& textRenderer_;
    std::unique_ptr<PlotSurface> raster_;
    bool transparent_ = false;
};

} // namespace saddleplot
