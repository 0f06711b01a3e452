// The sweep of a plane through the surface as an animated GIF, for the renderer's --sweep and
// the explorer's saved sweeps alike.
#pragma once

#include "plane_section.h"
#include "plot_surface.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace saddleplot {

constexpr int kSweepWidth = 1000, kSweepHeight = 500; // pixels of each frame
constexpr int kFewestSweepFrames = 2, kMostSweepFrames = 600, kDefaultSweepFrames = 50;

// How writing a sweep ended: a whole file, stopped by the user, or giflib failed.
enum class SweepStatus : std::uint8_t { Written, Cancelled, Failed };

struct SweepFile {
    SweepStatus status = SweepStatus::Failed;
    QByteArray bytes; // the whole file when written; nothing otherwise
};

// Told after each frame how many are done; false stops the sweep, which is then Cancelled.
using SweepProgress = std::function<bool(int framesDone)>;

// A plane moving through the surface as an animated GIF, 25 frames a second, looping: in each
// frame the picture with the plane lit as the explorer lights it on the left, the section's view
// (the explorer's pixels) with its equation on the right; the colours of the picture, of the light
// and of the view's lines exact, the letters' smoothing to the nearest that the palette holds. The
// planes are evenly spaced over the family's range, both ends included. The raster must hold its
// drawing. Throws FloatingPointOverflow where a section leaves the double range.
SweepFile sweepGif(const PlotSurface& raster, SectionPlane plane, int frames, char decimalSeparator,
                   const SweepProgress& progress = {});

} // namespace saddleplot
