// saddleplot-render's JSON lines, one for each kind: the curve under a pixel (--at), a
// section's elements (--section, --plane, --tangent with --describe), the view
// (--describe-view), the picture told in words (--describe alone) and a worksheet set
// (--worksheet --describe).
#pragma once

#include "cutting_plane.h"
#include "drawing.h"
#include "picture_description.h"
#include "plane_section.h"
#include "plot_surface.h"
#include "worksheet.h"

#include <string>

namespace saddleplot {

// One line of JSON about a pixel of the finished picture: its colour and the curve that painted
// it last, with the plane in the user's coordinates and the window's tooltip text, or null
// where no curve did:
// {"column":410,"row":15,"colour":"#00ffff","section":{"family":"parabola","index":1,
//  "plane":"y","value":0,"text":"…"}}; a straight line of the surface has no plane, and tells
// its point in the plane x = x0 and its unit direction: "pointInSpace", "directionInSpace".
std::string readoutJson(const PlotSurface& picture, int column, int row, char decimalSeparator);

// One line of JSON on the section by a plane at `value` in the user's coordinates: its kind,
// its canonical text and its elements, in the plane's own coordinates and each point also in
// space; for a hyperbola its semi-axes along x and y and by role, and the squares of its
// canonical form, the real one first:
// {"plane":"z","value":0,"kind":"line-pair","text":"…","center":[0,0],
//  "centerInSpace":[0,0,0],"slopes":[1,-1]}
// Throws FloatingPointOverflow where an element lies beyond the double range: JSON has no
// infinity.
std::string sectionJson(const PlaneSection& section, double value, char decimalSeparator);

// One line of JSON on the view a picture is drawn in: its angles in degrees, null for the
// oblique view, and the matrix taking (x, y, z, 1) in the user's coordinates to the column and
// row a point is drawn at, a pixel's centre being a whole column and row:
// {"azimuth":-60,"elevation":30,"matrix":[[…,…,…,…],[…,…,…,…]]}
// Throws FloatingPointOverflow where an entry lies beyond the double range.
std::string viewJson(const Drawing& drawing);
// One line of JSON on the whole picture: its long description and the same facts as fields:
// {"text":"…","surface":"z = x² − y²","saddle":[0,0,0],"bounds":{"x":[-1,1],"y":[…],"z":[…]},
//  "families":[{"family":"x-sections","plane":"x","count":41,"from":-1,"to":1},…,
//  {"family":"axes","plane":null,"count":3,"from":null,"to":null}]}
std::string pictureJson(const PictureDescription& description);
// One line of JSON on the section by any plane (--plane, --tangent): the plane, its kind
// ("parabola", "hyperbola", "line-pair", "line"), its canonical text, the plane's unit normal,
// axes and origin, and the kind's elements in the plane's coordinates (u, v) and in space:
// {"plane":[1,0,-1,0.5],"kind":"hyperbola","text":"…","normal":[…],"axes":{"u":[…],"v":[…]},
//  "origin":[…],"center":[…],"centerInSpace":[…],…}
std::string generalSectionJson(const GeneralSection& section, char decimalSeparator);

// One line of JSON on a worksheet set: each variant's fields as the renderer's options take them
// with --sep set to "sep", and each question's kind, text, the renderer's options naming its
// section ("args", none for the surface) and its answer, the renderer's --describe line of those
// options (answers[v][q]):
// {"seed":7,"variants":[{"number":1,"fields":{"a":"2","b":"1","x0":"0",…,"q":"-4"},
//  "questions":[{"kind":"x","text":"…","args":["--section","x=1,5"],"answer":{…}},…]},…],
//  "sep":","}
std::string worksheetJson(const Worksheet& sheet,
                          const std::vector<std::vector<std::string>>& answers);

} // namespace saddleplot
