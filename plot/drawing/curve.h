// The curves of a picture: which families there are, what each family is, and how a curve is
// packed into the 16 bits that every pixel keeps of the curve that painted it.
#pragma once

#include "drawing.h"
#include "palette.h"
#include "plot_parameters.h"
#include "rulings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace saddleplot {

// The families of curves the drawing paints, in the order of its passes.
enum class Family : std::uint8_t {
    XSection,     // a section by a plane x = const; index I, -NX ... NX
    Z0Line,       // one of the four straight lines of the section z = z0; 1 ... 4
    LevelBelow,   // a level z = const below the saddle point; I, 1 ... NZ
    LevelAbove,   // a level above the saddle point; I, 1 ... NZ - 1
    Parabola,     // the section y = y0; 1
    Axis,         // 1 ... 3 in the order of kAxisLetters
    RulingFirst,  // a straight line of the first family, «Прямолинейные образующие»; 1 ... count
    RulingSecond, // one of the second family; 1 ... count
};

// The axes in the order they are drawn, by their letters: Ox is 1, Oz 2, Oy 3.
inline constexpr std::array<std::string_view, 3> kAxisLetters{"x", "z", "y"};

// The indices a family's curves run through, both ends included.
struct IndexRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// What a family is, for everything that paints, explains or names its curves.
struct FamilyFacts {
    Family family;
    std::string_view name;  // in the renderer's JSON: "x-section"
    std::string_view title; // of its group in a vector picture, in Russian
    // the axis its cutting planes cross: 'x', 'z', 'y'; 0 for the axes and the straight lines
    char plane;
    Rgb Palette::*colour;   // the lines of z = z0 take the levels' colour with "z = z0" off
    // The curves a drawing paints of the family; none where the drawing leaves it out.
    IndexRange (*indices)(const Drawing& drawing);
};

inline constexpr std::array<FamilyFacts, 8> kFamilies{{
    {Family::XSection, "x-section", "Сечения плоскостями x = const", 'x', &Palette::xSections,
     [](const Drawing& d) { return IndexRange{-d.parameters.NX, d.parameters.NX}; }},
    {Family::Z0Line, "z0-line", "Сечение плоскостью z = z0: пара прямых", 'z',
     &Palette::saddleLines, [](const Drawing&) { return IndexRange{1, 4}; }},
    {Family::LevelBelow, "level-below", "Сечения плоскостями z = const ниже седловой точки", 'z',
     &Palette::levels, [](const Drawing& d) { return IndexRange{1, d.parameters.NZ}; }},
    {Family::LevelAbove, "level-above", "Сечения плоскостями z = const выше седловой точки", 'z',
     &Palette::levels, [](const Drawing& d) { return IndexRange{1, d.parameters.NZ - 1}; }},
    {Family::Parabola, "parabola", "Сечение плоскостью y = y0: парабола", 'y', &Palette::parabola,
     [](const Drawing&) { return IndexRange{1, 1}; }},
    {Family::Axis, "axis", "Оси координат", 0, &Palette::axes,
     [](const Drawing& d) {
         return IndexRange{1, d.options.axes ? static_cast<std::int32_t>(kAxisLetters.size()) : 0};
     }},
    {Family::RulingFirst, "ruling-1", "Прямолинейные образующие первого семейства", 0,
     &Palette::rulingsFirst, [](const Drawing& d) { return IndexRange{1, d.options.rulings}; }},
    {Family::RulingSecond, "ruling-2", "Прямолинейные образующие второго семейства", 0,
     &Palette::rulingsSecond, [](const Drawing& d) { return IndexRange{1, d.options.rulings}; }},
}};

constexpr const FamilyFacts& factsOf(Family family) {
    return kFamilies[static_cast<std::size_t>(family)];
}

constexpr bool familiesInOrder() {
    for (std::size_t at = 0; at < kFamilies.size(); ++at) {
        if (static_cast<std::size_t>(kFamilies[at].family) != at)
            return false;
    }
    return true;
}
static_assert(familiesInOrder(), "factsOf looks a family up by its number");

// Which part of its curve a sample lies on, as the passes draw them: a section is whole, a level
// below the saddle has two halves (by the sign of y), a level above four quarters (by the
// signs of x and y), and the parabola two halves (by the sign of x).
enum class Branch : std::uint8_t {
    Whole = 0,
    PlusY = 0,
    MinusY = 1,
    PlusXPlusY = 0,
    PlusXMinusY = 1,
    MinusXPlusY = 2,
    MinusXMinusY = 3,
    PlusX = 0,
    MinusX = 1,
};

// One curve of the picture: its family and its index within the family.
struct Curve {
    Family family = Family::XSection;
    std::int32_t index = 0;
    friend bool operator==(const Curve&, const Curve&) = default;
};

// The straight line of the surface a curve of the picture is, if it is one.
inline std::optional<Ruling> rulingOf(Curve curve, const Drawing& drawing) {
    if (curve.family != Family::RulingFirst && curve.family != Family::RulingSecond)
        return std::nullopt;
    const RulingFamily family =
        curve.family == Family::RulingFirst ? RulingFamily::First : RulingFamily::Second;
    return pictureRuling(drawing.parameters, drawing.frame, family, curve.index,
                         drawing.options.rulings);
}

// "x-section", "z0-line", "level-below", "level-above", "parabola", "axis", "ruling-1",
// "ruling-2".
constexpr std::string_view familyName(Family family) {
    return factsOf(family).name;
}

// A curve in 16 bits, so that every pixel can remember the curve that painted it: 0 is none,
// then 4 bits of family (plus one) and 12 bits of index (plus kCurveIndexOffset).
using CurveCode = std::uint16_t;
constexpr int kCurveIndexBits = 12;
constexpr std::int32_t kCurveIndexOffset = 1 << (kCurveIndexBits - 1);

// Every index of the largest counts a press allows fits, and so does every family.
static_assert(kMaxNX < kCurveIndexOffset && kMaxNZ < kCurveIndexOffset &&
              kMostRulings < kCurveIndexOffset);
static_assert(kFamilies.size() < (1u << (16 - kCurveIndexBits)));

constexpr CurveCode curveCode(Curve curve) {
    return static_cast<CurveCode>(((static_cast<unsigned>(curve.family) + 1) << kCurveIndexBits) |
                                  static_cast<unsigned>(curve.index + kCurveIndexOffset));
}

constexpr std::optional<Curve> curveOfCode(CurveCode code) {
    if (code == 0)
        return std::nullopt;
    constexpr unsigned kIndexMask = (1u << kCurveIndexBits) - 1;
    return Curve{static_cast<Family>((code >> kCurveIndexBits) - 1),
                 static_cast<std::int32_t>(code & kIndexMask) - kCurveIndexOffset};
}

} // namespace saddleplot
