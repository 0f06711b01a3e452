#pragma once

#include "plane_section.h"
#include "plot_surface.h"

#include <QByteArray>

namespace saddleplot {

constexpr int kSweepWidth = 1000, kSweepHeight = 500; // pixels of each frame
constexpr int kFewestSweepFrames = 2, kMostSweepFrames = 600, kDefaultSweepFrames = 50;

// A plane moving through the surface as an animated GIF, 25 frames a second, looping: in each
// frame the picture with the plane's section highlighted on the left, the section's view with
// its equation on the right. The planes are evenly spaced over the family's range, both ends
// included. The raster must hold its drawing. Throws FloatingPointOverflow where a section
// leaves the double range; empty if giflib fails.
QByteArray sweepGif(const PlotSurface& raster, SectionPlane plane, int frames,
                    char decimalSeparator);

} // namespace saddleplot
