// The frame a family's section views share, the same for every plane of the family so that the
// curve moves rather than the view: the plotted area's margins, the scales (one, or an axis
// stretched where the drawn region would be a sliver), the rectangle of the plane shown, and the
// axes numbered exactly at a round spacing, with room for their numbers.
#pragma once

#include "drawing.h"
#include "plane_section.h"
#include "section_arcs.h"
#include "view_labels.h"

#include <array>
#include <string>
#include <vector>

namespace saddleplot {

// The plane's own coordinates: (y, z) in a plane x = const, (x, z) in y = const, (x, y) in
// z = const; the first one across, the second one up.
std::array<char, 2> planeAxes(SectionPlane plane);

// A rectangle of the plane's own coordinates, relative to the saddle point.
struct PlaneBox {
    double uMin = 0, uMax = 0; // across
    double wMin = 0, wMax = 0; // up
    bool holds(double u, double w) const {
        return u >= uMin && u <= uMax && w >= wMin && w <= wMax;
    }
};

// The drawn region of the surface seen in the plane: |x| <= |P|, |y| <= V, Q <= z <= H.
PlaneBox drawnRegion(const Drawing& drawing, SectionPlane plane);
// Whether the point (dx, dy, dz) from the saddle point lies in the drawn region, its bounds
// included, decided on the wide numbers.
bool drawnRegionHolds(const Drawing& drawing, WideDouble dx, WideDouble dy, WideDouble dz);

// The value, where it is finite; else FloatingPointOverflow.
double finiteOrOverflow(double value);

struct ViewTick {
    double at = 0;     // pixels along its axis: x for the horizontal one, y for the vertical
    std::string label; // the coordinate, exactly as the spacing has it
};

// One of the plane's axes, along the bottom or the left edge of the plotted area.
struct ViewAxis {
    char name = 'x';
    VectorPoint from, to; // pixels, y down
    std::vector<ViewTick> ticks;
    double spacing = 0; // between ticks, in the user's coordinates: 1, 2 or 5 times 10^k
};

constexpr double kTickLength = 5; // pixels
// Where a tick's stroke goes: down from the axis across, left of the axis up.
std::array<VectorPoint, 2> tickLine(const ViewAxis& axis, const ViewTick& tick);

// Pixels between an axis's end and its name, and between any text and the view's edge.
constexpr double kNameGap = 3, kEdgeGap = 2;

// The margins round the plotted area, the scales, the rectangle of the plane shown and the axes
// with their ticks.
struct SectionFrame {
    double left = 0, right = 0, top = 0, bottom = 0; // margins, whole pixels
    std::array<double, 2> scale{};                   // pixels per unit, across and up
    int stretched = -1;                              // the axis stretched, 0 or 1; -1 for none
    double stretch = 1;                              // its scale over the other's
    PlaneBox box;
    std::array<ViewAxis, 2> axes;
};

// The frame for views of width x height with letters of letterSize: margins wide enough for
// the numbers, neighbouring numbers apart, the axis across named past its end and the one up
// above it. Throws FloatingPointOverflow where the drawn region leaves the double range.
SectionFrame sectionFrame(const Drawing& drawing, SectionPlane plane, double width, double height,
                          double letterSize, char separator);
// The same for any plane: the rectangle `region` of its coordinates to show, the axes' names,
// and the user's coordinates of its (0, 0), which the ticks' numbers add to their places.
SectionFrame sectionFrame(const PlaneBox& region, std::array<char, 2> names,
                          std::array<double, 2> origin, double width, double height,
                          double letterSize, char separator);

// The tick's number under the axis across or left of the axis up, its box included.
ViewLabel tickLabel(const ViewAxis& axis, const ViewTick& tick, double letterSize);

} // namespace saddleplot
