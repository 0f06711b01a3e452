#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace saddleplot {

// The families of curves the drawing paints, in the order of its passes.
enum class Family : std::uint8_t {
    XSection,   // a section by a plane x = const; index I, -NX ... NX
    Z0Line,     // one of the four straight lines of the section z = z0; 1 ... 4
    LevelBelow, // a level z = const below the saddle point; I, 1 ... NZ
    LevelAbove, // a level above the saddle point; I, 1 ... NZ - 1
    Parabola,   // the section y = y0; 1
    Axis,       // x = 1, z = 2, y = 3, in the order they are drawn
};

// One curve of the picture: its family and its index within the family.
struct Curve {
    Family family = Family::XSection;
    std::int32_t index = 0;
    friend bool operator==(const Curve&, const Curve&) = default;
};

// "x-section", "z0-line", "level-below", "level-above", "parabola", "axis".
std::string_view familyName(Family family);

// A curve in 16 bits, so that every pixel can remember the curve that painted it: 0 is none.
// Indices lie within -4096 ... 4095, far beyond the largest counts a press allows.
using CurveCode = std::uint16_t;
constexpr std::int32_t kCurveIndexOffset = 4096;

constexpr CurveCode curveCode(Curve curve) {
    return static_cast<CurveCode>(((static_cast<unsigned>(curve.family) + 1) << 13) |
                                  static_cast<unsigned>(curve.index + kCurveIndexOffset));
}

constexpr std::optional<Curve> curveOfCode(CurveCode code) {
    if (code == 0)
        return std::nullopt;
    return Curve{static_cast<Family>((code >> 13) - 1), (code & 0x1FFF) - kCurveIndexOffset};
}

} // namespace saddleplot
