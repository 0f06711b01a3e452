#pragma once

#include "plot_surface.h"

#include <string>

namespace saddleplot {

// One line of JSON about a pixel of the finished picture: its colour and the curve that painted
// it last, with the plane in the user's coordinates and the window's tooltip text, or null
// where no curve did:
// {"column":410,"row":15,"colour":"#00ffff","section":{"family":"parabola","index":1,
//  "plane":"y","value":0,"text":"…"}}
std::string readoutJson(const PlotSurface& picture, int column, int row, char decimalSeparator);

} // namespace saddleplot
