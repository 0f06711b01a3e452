// The picture explains itself: which curve a pixel belongs to, and what that curve is, in the
// user's own coordinates.
#pragma once

#include "curve.h"
#include "cutting_plane.h"
#include "drawing.h"
#include "plot_surface.h"
#include "view_frame.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

struct SectionReadout {
    // 'x', 'z' or 'y': the cutting plane; none for an axis or a straight line of the surface
    std::optional<char> plane;
    double value = 0; // where that plane lies: x0 + X, z0 + c, z0 or y0
    // The plane ("x = 0,35", "z = z0 = 0"), for an axis its name ("Ось Ox"), for a straight
    // line its two equations.
    std::string planeText;
    // Two lines in Russian: the cutting plane, then what the curve is with its equation in
    // that plane, written as on a blackboard ("Парабола z = 0,1225 − y²"); an axis's name; for
    // a straight line its family, then its equations.
    std::string text;
    // A straight line in the user's coordinates: its point in the plane x = x0, infinite where
    // that lies beyond the double range, and its direction.
    std::optional<LineInSpace> line;
};

// decimalSeparator writes the numbers as the messages do.
SectionReadout describeCurve(Curve curve, const Drawing& drawing, char decimalSeparator);

// What the picture tells a pointer resting where no curve is near: that the curves explain
// themselves, and how its menu opens, with the mouse or on a touch screen.
inline constexpr std::string_view kPictureHint =
    "Задержите указатель на кривой — она назовёт своё сечение и уравнение.\n"
    "Меню рисунка открывается правой кнопкой мыши (или долгим нажатием).";

// The painted pixel nearest to (column, row), no further than radius pixels away, so that a thin
// curve is easy to point at; of equally near ones the first in reading order.
std::optional<Pixel> nearestPaintedPixel(const PlotSurface& surface, int column, int row,
                                         int radius);

// The curve a pointer at (column, row) points at: that of the nearest painted pixel within two
// pixels, so that a thin curve is easy to hit; none where nothing near was painted, or on a
// raster that no drawing has painted on.
std::optional<Curve> curveNear(const PlotSurface& surface, int column, int row);

// Whether two curves belong to the one section the readout names: the four rays of z = z0 are
// one pair of lines; every other curve is a section of its own.
bool sameSection(Curve one, Curve two);

// The pointed curve's section as shown over the picture, on screen only: the pixels of its
// curves in their own colour (the one most of them have; an axis letter's glyph keeps its
// colour) in white, or in magenta where the section is white already.
struct CurveHighlight {
    Rgb colour = colors::kWhite;
    std::vector<Pixel> pixels;
};
CurveHighlight curveHighlight(const PlotSurface& surface, Curve curve);

} // namespace saddleplot
