// The sweep's frames: the planes, their order and pace, one layout for every view, and each
// frame put together from the core's pixels. Core, standard C++ only.
#include "sweep_frames.h"

#include "section_view_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace saddleplot {

namespace {

void put(std::vector<Rgb>& frame, std::int64_t column, std::int64_t row, Rgb colour) {
    if (column >= 0 && column < kSweepWidth && row >= 0 && row < kSweepHeight)
        frame[static_cast<std::size_t>(row * kSweepWidth + column)] = colour;
}

// `steps` + 1 planes from `from` to `to`, both exactly, appended; the first left out where the
// list already ends there.
void addSpaced(std::vector<double>& planes, double from, double to, int steps) {
    const bool finiteSpan = std::isfinite(to - from);
    for (int k = planes.empty() ? 0 : 1; k <= steps; ++k) {
        const double t = double(k) / steps;
        // The last plane is the end, not a sum that misses it; a span beyond the double range
        // is crossed by its ends' shares.
        planes.push_back(k == steps   ? to
                         : finiteSpan ? from + (to - from) * k / steps
                                      : from * (1 - t) + to * t);
    }
}

} // namespace

std::vector<double> sweepPlanes(const PlaneRange& range, int frames) {
    std::vector<double> planes;
    const int steps = std::max(frames, kFewestSweepFrames) - 1;
    if (range.from < 0 && range.to > 0 && steps >= 2) {
        // Each side of the saddle point's plane its share of the steps, at least one.
        const double below = -range.from / 2 / (range.to / 2 - range.from / 2);
        const int stepsBelow =
            std::clamp(static_cast<int>(std::lround(steps * below)), 1, steps - 1);
        addSpaced(planes, range.from, 0, stepsBelow);
        addSpaced(planes, 0, range.to, steps - stepsBelow);
        return planes;
    }
    addSpaced(planes, range.from, range.to, steps);
    return planes;
}

std::vector<std::size_t> sweepOrder(std::size_t planes, bool backAndForth) {
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < planes; ++k)
        order.push_back(k);
    if (backAndForth)
        for (std::size_t k = planes >= 2 ? planes - 2 : 0; k >= 1 && k + 1 < planes; --k)
            order.push_back(k);
    return order;
}

std::vector<int> sweepDelays(std::size_t frames, double seconds) {
    // Each frame ends at its share of the whole, rounded, so that the rounding never adds up.
    const double total =
        std::round(std::clamp(seconds, kFewestSweepSeconds, kMostSweepSeconds) * 100);
    std::vector<int> delays;
    for (std::size_t k = 0; k < frames; ++k) {
        const double start = std::round(total * double(k) / double(frames));
        const double end = std::round(total * double(k + 1) / double(frames));
        delays.push_back(std::max(kShortestFrameDelay, static_cast<int>(end - start)));
    }
    return delays;
}

SweepLayout sweepLayout(const Drawing& drawing, SectionPlane plane,
                        const std::vector<double>& planes, char separator) {
    const Saddle saddle = Saddle::of(drawing.parameters);
    std::size_t lines = 0;
    for (double at : planes) {
        const PlaneSection section = sectionAt(saddle, plane, at);
        lines = std::max(lines, captionLines(planeText(section, separator),
                                             canonicalText(section, separator), kSectionViewWidth,
                                             kSweepLetterSize)
                                    .size());
    }
    return sweepLayoutFor(lines);
}

SweepLayout sweepLayoutFor(std::size_t lines) {
    // The plotted area keeps a third of the frame at least, the caption then running off it.
    const double view = std::max(kSweepHeight - captionHeight(lines, kSweepLetterSize),
                                 std::round(kSweepHeight / 3.0));
    return {view, lines};
}

void putSweepCaption(SectionView& view, const SweepLayout& layout) {
    putCaptionUnder(view,
                    captionLines(view.planeText, view.equation, view.width, view.look.letterSize),
                    layout.captionLines);
}

SectionView sweepView(const Drawing& drawing, SectionPlane plane, double at,
                      const SweepLayout& layout, char separator) {
    SectionView view = sectionView(drawing, plane, at, kSectionViewWidth, layout.viewHeight,
                                   separator, kSweepLetterSize);
    putSweepCaption(view, layout);
    return view;
}

std::vector<Rgb> sweepFrame(const PlotSurface& picture, const PlaneHighlight& highlight,
                            const SectionView& view, const TextRenderer& textRenderer) {
    std::vector<Rgb> frame(static_cast<std::size_t>(kSweepWidth) * kSweepHeight,
                           view_colours::kPaper);
    for (int row = 0; row < kPlotSize; ++row)
        std::copy_n(picture.pixels().begin() + row * kPlotSize, kPlotSize,
                    frame.begin() + (kSweepPictureAt.row + row) * kSweepWidth +
                        kSweepPictureAt.column);
    for (const Pixel& pixel : highlight.outline)
        put(frame, kSweepPictureAt.column + pixel.column, kSweepPictureAt.row + pixel.row,
            highlight.outlineColour);
    for (const Pixel& pixel : highlight.section)
        put(frame, kSweepPictureAt.column + pixel.column, kSweepPictureAt.row + pixel.row,
            highlight.colour);

    const ViewRaster raster = rasterizeSectionView(view, textRenderer);
    for (int row = 0; row < raster.height; ++row)
        for (int column = 0; column < raster.width; ++column)
            put(frame, kSweepViewAt.column + column, kSweepViewAt.row + row,
                raster.pixel(column, row));
    return frame;
}

} // namespace saddleplot
