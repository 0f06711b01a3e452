// The picture told in words, for those who cannot see it: the surface, the part of it that is
// drawn, and each family of curves with its count and the range of its planes, in Russian
// sentences and as facts. The window and the page give the text as the picture's accessible
// description; saddleplot-render --describe prints both.
#pragma once

#include "drawing.h"
#include "picture_families.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

// From one value to another, in the user's coordinates.
struct ValueRange {
    double from = 0, to = 0;
};

struct FamilyDescription {
    const PictureFamily* family = nullptr;
    std::optional<char> plane; // 'x', 'z', 'y'; none for the axes
    std::size_t count = 0;     // sections, the four rays of z = z0 one of them
    ValueRange planes;         // the lowest plane and the highest; none for the axes
};

struct PictureDescription {
    // Russian sentences: the surface with its saddle point and bounding planes, the drawn
    // part's extent, the projection's axes, then the families one after another.
    std::string text;
    std::string surface;          // "z = x² − y²", as the readout writes equations
    std::array<double, 3> saddle; // x0, y0, z0
    // The drawn part: x from x0 - |P| to x0 + |P|, y from y0 - V to y0 + V, z from q up to the
    // top of the drawn region z0 + H.
    std::array<ValueRange, 3> bounds;
    std::vector<FamilyDescription> families; // those the picture has, in kPictureFamilies' order
};

// decimalSeparator writes the text's numbers as the messages do. Never throws: a number beyond
// the double range is written "∞" in the text.
PictureDescription describePicture(const Drawing& drawing, char decimalSeparator);

} // namespace saddleplot
