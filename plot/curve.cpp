/*
 * Maps a curve family to its name, as a view of a string literal that outlives every caller.
 */
#include "curve.h"

namespace saddleplot {

std::string_view familyName(Family family) {
    switch (family) {
    case Family::XSection:
        return "x-section";
    case Family::Z0Line:
        return "z0-line";
    case Family::LevelBelow:
        return "level-below";
    case Family::LevelAbove:
        return "level-above";
    case Family::Parabola:
        return "parabola";
    case Family::Axis:
        return "axis";
    }
    // Reached only by a value outside the enumerators, such as 6 cast to Family.
    return "";
}

} // namespace saddleplot
