// The sweep of a plane through the surface as an animated GIF, for the renderer's --sweep and
// the explorer's saved sweeps alike: the core's frames written with giflib.
#pragma once

#include "animated_gif.h"
#include "cutting_plane.h"
#include "plane_section.h"
#include "plot_surface.h"
#include "sweep_frames.h"

#include <algorithm>

namespace saddleplot {

// The number of frames a sweep's file holds: the planes one way, and back.
inline int sweepFrameCount(const SweepOptions& options) {
    return static_cast<int>(
        sweepOrder(static_cast<std::size_t>(std::max(options.frames, kFewestSweepFrames)),
                   options.backAndForth)
            .size());
}

// A plane moving through the surface as an animated GIF of the core's sweep frames, looping:
// the colours of the picture, of the light and of the view's lines exact, the letters'
// smoothing to the nearest that the palette holds. The window's «Рисунок» and the renderer's
// --sweep write the same file for the same options. The raster must hold its drawing. Throws
// FloatingPointOverflow where a section leaves the double range.
SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, const SweepOptions& options,
                   char decimalSeparator, const SweepProgress& progress = {});
// The same for a plane at any angle, its D moving across the range where the planes of its
// normal meet the drawn region (cuttingPlaneRange), the plane where the section is the pair of
// lines among them (sweepOrigin). The plane's own D is not used.
SweepFile sweepGif(const PlotSurface& raster, const CuttingPlane& plane,
                   const SweepOptions& options, char decimalSeparator,
                   const SweepProgress& progress = {});

} // namespace saddleplot
