// The 500 x 500 raster the passes paint on: its line primitive, exactly clipped on 64-bit
// endpoints, and its letters set by the window's text renderer. Core, standard C++ only.
#include "plot_surface.h"

#include <algorithm>

namespace saddleplot {

namespace {

// Endpoints are 64-bit, so their differences and the products below need 128 bits.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// Rounds t = k * delta / length to the nearest integer, an exact half toward the smaller
// value, without ever forming 2 * k * delta (which would not fit in 128 bits).
Int128 roundedStep(UInt128 k, Int128 delta, UInt128 length) {
    const UInt128 magnitude = static_cast<UInt128>(delta < 0 ? -delta : delta);
    const UInt128 product = k * magnitude; // k < length and |delta| <= length, both < 2^64 + 1
    const UInt128 quotient = product / length;
    const UInt128 twiceRemainder = 2 * (product % length);
    if (delta >= 0)
        return static_cast<Int128>(quotient + (twiceRemainder > length ? 1 : 0));
    return -static_cast<Int128>(quotient + (twiceRemainder >= length ? 1 : 0));
}

} // namespace

PlotSurface::PlotSurface(const TextRenderer& textRenderer)
    : textRenderer_(&textRenderer),
      pixels_(static_cast<std::size_t>(kPlotSize) * kPlotSize, colors::kBlack),
      curves_(pixels_.size(), 0) {}

void PlotSurface::MoveTo(std::int64_t column, std::int64_t row) {
    penColumn_ = column;
    penRow_ = row;
}

void PlotSurface::LineTo(std::int64_t column, std::int64_t row) {
    const Int128 dColumn = Int128{column} - penColumn_;
    const Int128 dRow = Int128{row} - penRow_;
    const Int128 absColumn = dColumn < 0 ? -dColumn : dColumn;
    const Int128 absRow = dRow < 0 ? -dRow : dRow;
    // The major axis advances one pixel a step; the minor one follows the exact line.
    const bool columnMajor = absColumn > absRow;
    const Int128 majorStart = columnMajor ? penColumn_ : penRow_;
    const Int128 minorStart = columnMajor ? penRow_ : penColumn_;
    const Int128 majorDelta = columnMajor ? dColumn : dRow;
    const Int128 minorDelta = columnMajor ? dRow : dColumn;
    const Int128 length = columnMajor ? absColumn : absRow;
    const Int128 direction = majorDelta < 0 ? -1 : 1;

    // Only the steps whose major coordinate lies inside the raster can paint, so a line a
    // thousand billion pixels long costs no more than a short one.
    Int128 firstStep = 0, lastStep = length - 1;
    if (direction > 0) {
        firstStep = std::max(firstStep, Int128{0} - majorStart);
        lastStep = std::min(lastStep, Int128{kPlotSize - 1} - majorStart);
    } else {
        firstStep = std::max(firstStep, majorStart - (kPlotSize - 1));
        lastStep = std::min(lastStep, majorStart);
    }
    for (Int128 k = firstStep; k <= lastStep; ++k) {
        const Int128 major = majorStart + direction * k;
        const Int128 minor = minorStart + roundedStep(static_cast<UInt128>(k), minorDelta,
                                                      static_cast<UInt128>(length));
        if (minor < 0 || minor >= kPlotSize)
            continue;
        const auto a = static_cast<std::int64_t>(major), b = static_cast<std::int64_t>(minor);
        if (columnMajor)
            SetPixel(a, b, Pen.Color);
        else
            SetPixel(b, a, Pen.Color);
    }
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
