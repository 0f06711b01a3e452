// The keyboard's walk over the picture's curves, the same in the window and the page: ← and →
// to the neighbouring plane of a family, ↑ and ↓ to the family before or after it in
// kPictureFamilies (x = const, z = const, the parabola, the lines of z = z0, the axes), Home and
// End to the family's ends. The walk stops at the ends; it never wraps round.
#pragma once

#include "curve.h"
#include "drawing.h"

#include <cstdint>
#include <optional>

namespace saddleplot {

enum class PictureKey : std::uint8_t { Left, Right, Up, Down, Home, End };

// Where a key leads from a curve of the drawing's picture; with no key, or from a curve the
// picture does not have (none yet, or one of an earlier picture), the first curve of the first
// family that has any: x = x0 - |p|. None only for a picture without curves.
std::optional<Curve> walkedTo(const Drawing& drawing, std::optional<Curve> from,
                              std::optional<PictureKey> key);

} // namespace saddleplot
