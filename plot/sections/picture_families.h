// The picture's curves as a person names them: x = const, z = const, the parabola, the lines of
// z = z0, the axes and the two families of straight lines, one row each, in the order the keyboard walks them and the long
// description tells them. A new family of curves is one more row.
#pragma once

#include "curve.h"
#include "drawing.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace saddleplot {

struct PictureFamily {
    std::string_view name; // in the renderer's JSON: "x-sections"
    // The drawing's families whose curves it gathers; the levels below and above the saddle
    // are one family to the eye.
    std::array<Family, 2> members;
    std::size_t memberCount = 1;
    // How the long description names it, with a count agreeing («41 сечение», «39 уровней»);
    // a family that is one curve names it with its plane («парабола в плоскости y = y0 = 0»).
    std::string_view one, few, many;
    std::span<const Family> drawingFamilies() const { return {members.data(), memberCount}; }
};

inline constexpr std::array<PictureFamily, 7> kPictureFamilies{{
    {"x-sections", {Family::XSection}, 1, "сечение плоскостями x = const",
     "сечения плоскостями x = const", "сечений плоскостями x = const"},
    {"levels", {Family::LevelBelow, Family::LevelAbove}, 2, "уровень z = const",
     "уровня z = const", "уровней z = const"},
    {"parabola", {Family::Parabola}, 1, "парабола в плоскости", "", ""},
    {"z0-lines", {Family::Z0Line}, 1, "пара прямых в плоскости", "", ""},
    {"axes", {Family::Axis}, 1, "оси координат", "", ""},
    {"rulings-1", {Family::RulingFirst}, 1, "прямолинейная образующая первого семейства",
     "прямолинейные образующие первого семейства", "прямолинейных образующих первого семейства"},
    {"rulings-2", {Family::RulingSecond}, 1, "прямолинейная образующая второго семейства",
     "прямолинейные образующие второго семейства", "прямолинейных образующих второго семейства"},
}};

// The family's curves in the picture, one for each section (the four rays of z = z0 are one
// pair of lines), in the order of their planes from the lowest value up; the axes and the
// straight lines only where the drawing has them, in the order they are drawn.
std::vector<Curve> curvesOf(const PictureFamily& family, const Drawing& drawing);

// The row a curve of the drawing belongs to.
const PictureFamily& pictureFamilyOf(Family family);

} // namespace saddleplot
