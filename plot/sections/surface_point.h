// The surface's point a user picks: under a pixel of the picture, where the line of sight
// meets the plane of the section drawn there; and whether the point over (x, y) is one the
// picture draws.
#pragma once

#include "drawing.h"
#include "plane_section.h"
#include "rulings.h"

#include <optional>

namespace saddleplot {

// Whether the surface's point over (x, y), in the user's coordinates, lies in the drawn
// region: |x − x0| <= |P|, |y − y0| <= V, Q <= z − z0 <= H, decided on the wide numbers.
bool inDrawnRegion(const Drawing& drawing, double x, double y);

// Where the line of sight through the centre of the pixel (column, row) of the drawing's
// picture meets the section's plane, relative to the saddle point: for a pixel of that
// section, the surface's point there. Its coordinate across the plane is the section's `at`
// exactly. None where the plane is seen edge on.
std::optional<SpaceVector> pointOnSectionAt(const Drawing& drawing, const PlaneSection& section,
                                            int column, int row);

} // namespace saddleplot
