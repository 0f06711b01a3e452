// The 500 x 500 raster the passes paint on: its line primitive, exactly clipped on 64-bit
// endpoints, and its letters set by the window's text renderer. Core, standard C++ only.
#include "plot_surface.h"

#include "raster_line.h"

#include <algorithm>

namespace saddleplot {

using raster_line::Int128;

PlotSurface::PlotSurface(const TextRenderer& textRenderer)
    : textRenderer_(&textRenderer),
      pixels_(static_cast<std::size_t>(kPlotSize) * kPlotSize, colors::kBlack),
      curves_(pixels_.size(), 0) {}

void PlotSurface::wipe() {
    std::fill(pixels_.begin(), pixels_.end(), colors::kBlack);
    std::fill(curves_.begin(), curves_.end(), CurveCode{0});
}

void PlotSurface::MoveTo(std::int64_t column, std::int64_t row) {
    penColumn_ = column;
    penRow_ = row;
}

void PlotSurface::LineTo(std::int64_t column, std::int64_t row) {
    forEachLinePixel(penColumn_, penRow_, column, row, kPlotSize,
                     [this](std::int64_t c, std::int64_t r) { SetPixel(c, r, Pen.Color); });
    MoveTo(column, row);
}

void PlotSurface::TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text) {
    const TextImage text = textRenderer_->render(utf8Text);
    const Int128 top = row, left = column;
    for (int y = 0; y < text.height; ++y) {
        for (int x = 0; x < text.width; ++x) {
            const Int128 c = left + x, r = top + y;
            if (c >= 0 && c < kPlotSize && r >= 0 && r < kPlotSize)
                SetPixel(static_cast<std::int64_t>(c), static_cast<std::int64_t>(r),
                         text.pixels[static_cast<std::size_t>(y * text.width + x)]);
        }
    }
    // The pen moves right of the text; a point beyond the 64-bit range stays where it was.
    const Int128 after = left + text.width;
    MoveTo(after > INT64_MAX ? column : static_cast<std::int64_t>(after), row);
}

} // namespace saddleplot
