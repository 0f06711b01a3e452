// A full turn of the picture about Oz as an animated GIF, for the renderer's --spin: the core's
// frames written with giflib.
#pragma once

#include "animated_gif.h"
#include "plot_surface.h"

namespace saddleplot {

// The picture turning once about Oz from its view (or from the first turned view), at that
// view's elevation, frame after frame at the sweeps' rate, looping: every colour of the picture
// exact. The raster must hold its drawing.
SweepFile spinGif(const PlotSurface& raster, int frames, const SweepProgress& progress = {});

} // namespace saddleplot
