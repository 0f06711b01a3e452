// The pixel mapping of a drawing's view as a matrix, for whoever checks or places things over a
// picture from outside: the renderer prints it. Core, standard C++ only.
#pragma once

#include "drawing.h"

#include <array>

namespace saddleplot {

// The 2 x 4 matrix that takes (x, y, z, 1), in the user's coordinates, to the column and row a
// point is drawn at before it rounds: a pixel's centre is a whole column and row. In the
// oblique view too, where it is the frame's mapping. Throws FloatingPointOverflow where an
// entry lies beyond the double range (a saddle point far from the origin).
using ViewMatrix = std::array<std::array<double, 4>, 2>;
ViewMatrix viewMatrix(const Drawing& drawing);

} // namespace saddleplot
