// The sweep of a plane through the surface, frame by frame: which planes the frames show and in
// which order and for how long, and each frame itself, the picture with the plane lit over it
// beside the section's view with its caption, in letters large enough for a projector. Every
// edition that animates a sweep only writes these frames out.
#pragma once

#include "plot_surface.h"
#include "section_highlight.h"
#include "section_view.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace saddleplot {

constexpr int kSweepWidth = 1000, kSweepHeight = 500; // pixels of each frame
constexpr int kFewestSweepFrames = 2, kMostSweepFrames = 600, kDefaultSweepFrames = 50;
constexpr double kSweepLetterSize = 16; // pixels to the em, every text of the view
// Seconds one way across a family's range: the explorer's «Пуск» plays at this pace, and a
// sweep's file by default too.
constexpr double kSweepSecondsOneWay = 5;
constexpr double kFewestSweepSeconds = 1, kMostSweepSeconds = 3600; // a file's whole length
constexpr int kShortestFrameDelay = 2; // hundredths of a second: browsers slow shorter ones down

// Where the parts of a frame go, pixels from its top-left corner: the picture at the left, the
// section's view with its caption at the right, on white paper.
constexpr Pixel kSweepPictureAt{0, 0};
constexpr Pixel kSweepViewAt{kPlotSize, 0};
static_assert(kPlotSize + kSectionViewWidth == kSweepWidth && kPlotSize == kSweepHeight);

// How a sweep runs: over how many planes, there and back or one way, and for how long.
struct SweepOptions {
    int frames = kDefaultSweepFrames; // the planes, each shown once one way
    bool backAndForth = true;         // back again after the last, as «Пуск» plays it
    std::optional<double> seconds;    // the whole; by default kSweepSecondsOneWay each way
    double length() const { return seconds.value_or(kSweepSecondsOneWay * (backAndForth ? 2 : 1)); }
};

// The planes the sweep shows one way, relative to the saddle point, in order: `frames` of them
// spaced over the family's range, both ends exactly; and the plane through the saddle point
// (z = z0, x = x0, y = y0) exactly where it lies inside the range and there are frames enough
// (three), the spacing a little different on its two sides.
std::vector<double> sweepPlanes(const PlaneRange& range, int frames);

// The order the frames show the planes in: forth, then back down to the second, so that the
// loop runs on without showing an end twice.
std::vector<std::size_t> sweepOrder(std::size_t planes, bool backAndForth);

// How long each of `frames` frames shows, in hundredths of a second: together `seconds`,
// each at least kShortestFrameDelay (then together longer).
std::vector<int> sweepDelays(std::size_t frames, double seconds);

// The views of a sweep's planes share one size and scale: the caption under each as many lines
// as the longest takes, the plotted area above it what is left of the frame's height.
struct SweepLayout {
    double viewHeight = 0;        // pixels above the caption
    std::size_t captionLines = 0; // reserved under every view
};
// Throws FloatingPointOverflow where a section leaves the double range.
SweepLayout sweepLayout(const Drawing& drawing, SectionPlane plane,
                        const std::vector<double>& planes, char decimalSeparator);
// The layout for captions of at most `lines` lines each.
SweepLayout sweepLayoutFor(std::size_t lines);
// The caption under a sweep's view, as many lines as the layout keeps.
void putSweepCaption(SectionView& view, const SweepLayout& layout);
// The view of the plane at `at` as a frame shows it: kSectionViewWidth x kSweepHeight, with
// its caption, at kSweepLetterSize.
SectionView sweepView(const Drawing& drawing, SectionPlane plane, double at,
                      const SweepLayout& layout, char decimalSeparator);

// A frame's pixels, kSweepWidth x kSweepHeight row by row: the picture with the plane's outline
// and then its section lit over it, and the view with its caption in pixels.
std::vector<Rgb> sweepFrame(const PlotSurface& picture, const PlaneHighlight& highlight,
                            const SectionView& view, const TextRenderer& textRenderer);

} // namespace saddleplot
