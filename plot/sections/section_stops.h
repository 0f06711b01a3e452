// Where the explorer's slider stops along a family's planes: at the picture's own planes,
// computed as the drawing computes them, and at nine places evenly between each two, so that
// the arrow keys step from one drawn plane to the next, or a tenth of the way.
#pragma once

#include "drawing.h"
#include "plane_section.h"

#include <optional>

namespace saddleplot {

constexpr int kStopsPerStep = 10; // a step of the picture, in tenths

// The stops of a family, 0 ... count - 1, the plane's value growing with the stop:
// x from -|P| to |P| over the 2*NX steps of the sections across Ox; y from -V to V in as many
// steps; z from the lower plane Q to the saddle in NZ steps of the levels below it, and on to
// the top of the drawn region H in NZ steps of the levels above it.
int stopCount(const Drawing& drawing, SectionPlane plane);

// The plane at a stop, relative to the saddle point. At a multiple of kStopsPerStep it is the
// very double the drawing cut its own section with (y = y0 and z = z0 exactly 0), and the
// first and last stops are the ends of planeRange.
double planeAtStop(const Drawing& drawing, SectionPlane plane, int stop);

// The stop nearest to a plane; the nearer end for a plane beyond the range.
int nearestStop(const Drawing& drawing, SectionPlane plane, double at);

// The next stop above (direction +1) or below (-1) a plane, counting only multiples of
// `every` stops (1 for tenths, kStopsPerStep for the picture's planes); none past the ends.
std::optional<int> nextStop(const Drawing& drawing, SectionPlane plane, double at, int direction,
                            int every);

} // namespace saddleplot
