// The sweep's frames: the planes spaced over the family's range, and each frame put together
// from the core's pixels. Core, standard C++ only.
#include "sweep_frames.h"

#include "section_view_raster.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace saddleplot {

namespace {

void put(std::vector<Rgb>& frame, std::int64_t column, std::int64_t row, Rgb colour) {
    if (column >= 0 && column < kSweepWidth && row >= 0 && row < kSweepHeight)
        frame[static_cast<std::size_t>(row * kSweepWidth + column)] = colour;
}

} // namespace

double sweepPlane(const PlaneRange& range, int frame, int frames) {
    // The last plane is the range's end, not a sum that misses it.
    return frame + 1 == frames ? range.to
                               : range.from + (range.to - range.from) * frame / (frames - 1);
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
        std::copy_n(raster.pixels.begin() + row * raster.width, raster.width,
                    frame.begin() + (kSweepViewAt.row + row) * kSweepWidth + kSweepViewAt.column);
    std::int64_t top = kSweepEquationAt.row;
    for (const std::string& line : view.equation) {
        const TextImage text = textRenderer.render(line);
        for (int row = 0; row < text.height; ++row)
            for (int column = 0; column < text.width; ++column)
                put(frame, kSweepEquationAt.column + column, top + row,
                    text.pixels[static_cast<std::size_t>(row * text.width + column)]);
        top += text.height;
    }
    return frame;
}

} // namespace saddleplot
