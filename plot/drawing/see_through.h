// Which colour of a finished picture "inv" turns see-through.
#pragma once

#include "plot_surface.h"

namespace saddleplot {

// The colour that "inv" makes see-through: that of the bottom-left pixel. Shared by the
// window, the command-line renderer and the browser page.
inline Rgb seeThroughColour(const PlotSurface& surface) {
    return surface.pixel(0, kPlotSize - 1);
}

} // namespace saddleplot
