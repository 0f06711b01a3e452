/*
 * Compile-time colours packed into plain integers, usable in constant expressions.
 */
#pragma once

#include <cstdint>

namespace saddleplot {

using Rgb = std::uint32_t; // 0xRRGGBB

namespace colors {
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
// Half strength: the green channel is 0x80, 128 of 255.
constexpr Rgb kGreen = 0x008000;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kAqua = 0x00FFFF;
constexpr Rgb kWhite = 0xFFFFFF;
} // namespace colors

} // namespace saddleplot
