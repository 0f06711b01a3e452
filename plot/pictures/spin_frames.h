// A full turn of the picture about Oz, frame by frame: the angles of each frame, and the frame
// itself, the picture drawn again in that view. Every edition that animates the turn only writes
// these frames out.
#pragma once

#include "plot_surface.h"
#include "turned_view.h"

#include <vector>

namespace saddleplot {

constexpr int kDefaultSpinFrames = 72; // a frame every 5 degrees, the keys' step
constexpr int kSpinFrameDelay = 4;     // hundredths of a second: 25 frames a second

// Where the turn starts: the picture's own turned view, or the first turned view for a picture
// in the oblique view.
ViewAngles spinStart(const Drawing& drawing);

// The view of frame `frame` of `frames`: the start's azimuth turned by frame/frames of a full
// turn, at the start's elevation, so that the frame after the last is the first again.
ViewAngles spinAngles(ViewAngles start, int frame, int frames);

// The frame's pixels, kPlotSize x kPlotSize row by row: the picture, which must hold its
// drawing, drawn again in the view with its hidden lines as they were.
std::vector<Rgb> spinFrame(const PlotSurface& picture, ViewAngles angles);

} // namespace saddleplot
