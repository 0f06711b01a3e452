// The sweep of a plane through the surface, frame by frame: which plane each frame shows, and
// the frame itself, the picture with the plane lit over it beside the section's view and its
// equation. Every edition that animates a sweep only writes these frames out.
#pragma once

#include "plot_surface.h"
#include "section_highlight.h"
#include "section_view.h"

#include <vector>

namespace saddleplot {

constexpr int kSweepWidth = 1000, kSweepHeight = 500; // pixels of each frame
constexpr int kFewestSweepFrames = 2, kMostSweepFrames = 600, kDefaultSweepFrames = 50;
constexpr int kSweepFramesPerSecond = 25;

// Where the parts of a frame go, pixels from its top-left corner: the picture at the left, the
// section's view at the right, and under the view its equation, a line under the other, on
// white paper.
constexpr Pixel kSweepPictureAt{0, 0};
constexpr Pixel kSweepViewAt{kPlotSize, 0};
constexpr Pixel kSweepEquationAt{kPlotSize + 16, kSectionViewHeight + 4};
static_assert(kPlotSize + kSectionViewWidth == kSweepWidth && kPlotSize == kSweepHeight &&
              kSectionViewHeight < kSweepHeight);

// The plane that frame `frame` of `frames` shows, relative to the saddle point: evenly spaced
// over the family's range, both ends exactly.
double sweepPlane(const PlaneRange& range, int frame, int frames);

// A frame's pixels, kSweepWidth x kSweepHeight row by row: the picture with the plane's outline
// and then its section lit over it, the view in pixels, and the equation's lines set by
// textRenderer.
std::vector<Rgb> sweepFrame(const PlotSurface& picture, const PlaneHighlight& highlight,
                            const SectionView& view, const TextRenderer& textRenderer);

} // namespace saddleplot
