// The named colours of the picture, and the colour a curve is lit in over it on screen.
#pragma once

#include <cstdint>

namespace saddleplot {

using Rgb = std::uint32_t; // 0xRRGGBB

namespace colors {
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x008000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kMagenta = 0xFF00FF;
} // namespace colors

// The colour a curve is lit in over the picture, on screen: white, or magenta where the curve
// is white already, so that it always stands out.
constexpr Rgb highlightColourOver(Rgb own) {
    return own == colors::kWhite ? colors::kMagenta : colors::kWhite;
}

} // namespace saddleplot
