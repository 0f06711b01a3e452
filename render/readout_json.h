// saddleplot-render's JSON lines: the curve under a pixel (--at) and a section's elements
// (--describe).
#pragma once

#include "drawing.h"
#include "plane_section.h"
#include "plot_surface.h"

#include <string>

namespace saddleplot {

// One line of JSON about a pixel of the finished picture: its colour and the curve that painted
// it last, with the plane in the user's coordinates and the window's tooltip text, or null
// where no curve did:
// {"column":410,"row":15,"colour":"#00ffff","section":{"family":"parabola","index":1,
//  "plane":"y","value":0,"text":"…"}}
std::string readoutJson(const PlotSurface& picture, int column, int row, char decimalSeparator);

// One line of JSON on the section by a plane at `value` in the user's coordinates: its kind,
// its canonical text and its elements, in the plane's own coordinates:
// {"plane":"z","value":0,"kind":"line-pair","text":"…","center":[0,0],"slopes":[1,-1]}
// Throws FloatingPointOverflow where an element lies beyond the double range: JSON has no
// infinity.
std::string sectionJson(const PlaneSection& section, double value, char decimalSeparator);

// One line of JSON on the view a picture is drawn in: its angles in degrees, null for the
// oblique view, and the matrix taking (x, y, z, 1) in the user's coordinates to the column and
// row a point is drawn at, a pixel's centre being a whole column and row:
// {"azimuth":-60,"elevation":30,"matrix":[[…,…,…,…],[…,…,…,…]]}
// Throws FloatingPointOverflow where an entry lies beyond the double range.
std::string viewJson(const Drawing& drawing);

} // namespace saddleplot
