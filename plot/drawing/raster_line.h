// The raster's one-pixel line: which pixels of the 500 x 500 picture a line between two
// 64-bit endpoints covers, exactly clipped. The raster paints them; the explorer's plane lit
// over the picture collects them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace saddleplot {

namespace raster_line {

// Endpoints are 64-bit, so their differences and the products below need 128 bits.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// Rounds t = k * delta / length to the nearest integer, an exact half toward the smaller
// value, without ever forming 2 * k * delta (which would not fit in 128 bits).
inline Int128 roundedStep(UInt128 k, Int128 delta, UInt128 length) {
    const UInt128 magnitude = static_cast<UInt128>(delta < 0 ? -delta : delta);
    const UInt128 product = k * magnitude; // k < length and |delta| <= length, both < 2^64 + 1
    const UInt128 quotient = product / length;
    const UInt128 twiceRemainder = 2 * (product % length);
    if (delta >= 0)
        return static_cast<Int128>(quotient + (twiceRemainder > length ? 1 : 0));
    return -static_cast<Int128>(quotient + (twiceRemainder >= length ? 1 : 0));
}

} // namespace raster_line

// Calls put(column, row) for each pixel of the line from (fromColumn, fromRow) to
// (toColumn, toRow) that lies inside a size x size raster, in order from the start: the start
// pixel is one of them, the end pixel never.
template <class Put>
void forEachLinePixel(std::int64_t fromColumn, std::int64_t fromRow, std::int64_t toColumn,
                      std::int64_t toRow, std::int64_t size, Put&& put) {
    using raster_line::Int128;
    using raster_line::UInt128;
    const Int128 dColumn = Int128{toColumn} - fromColumn;
    const Int128 dRow = Int128{toRow} - fromRow;
    const Int128 absColumn = dColumn < 0 ? -dColumn : dColumn;
    const Int128 absRow = dRow < 0 ? -dRow : dRow;
    // The major axis advances one pixel a step; the minor one follows the exact line.
    const bool columnMajor = absColumn > absRow;
    const Int128 majorStart = columnMajor ? fromColumn : fromRow;
    const Int128 minorStart = columnMajor ? fromRow : fromColumn;
    const Int128 majorDelta = columnMajor ? dColumn : dRow;
    const Int128 minorDelta = columnMajor ? dRow : dColumn;
    const Int128 length = columnMajor ? absColumn : absRow;
    const Int128 direction = majorDelta < 0 ? -1 : 1;

    // Only the steps whose major coordinate lies inside the raster can paint, so a line a
    // thousand billion pixels long costs no more than a short one.
    Int128 firstStep = 0, lastStep = length - 1;
    if (direction > 0) {
        firstStep = std::max(firstStep, Int128{0} - majorStart);
        lastStep = std::min(lastStep, Int128{size - 1} - majorStart);
    } else {
        firstStep = std::max(firstStep, majorStart - (size - 1));
        lastStep = std::min(lastStep, majorStart);
    }
    for (Int128 k = firstStep; k <= lastStep; ++k) {
        const Int128 major = majorStart + direction * k;
        const Int128 minor =
            minorStart + raster_line::roundedStep(static_cast<UInt128>(k), minorDelta,
                                                  static_cast<UInt128>(length));
        if (minor < 0 || minor >= size)
            continue;
        const auto a = static_cast<std::int64_t>(major), b = static_cast<std::int64_t>(minor);
        if (columnMajor)
            put(a, b);
        else
            put(b, a);
    }
}

} // namespace saddleplot
