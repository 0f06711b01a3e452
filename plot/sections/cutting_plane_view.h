// The section by any plane seen face on, in the plane's own coordinates (u, v), as the sections
// across the axes are: the same frame, curve, marks, labels and caption, which the painters
// paint alike. The view shows the drawn region's shadow on the plane, which is the same for all
// the planes of one normal, so that a plane moving along it moves the curve, not the view.
#pragma once

#include "cutting_plane.h"
#include "section_view.h"

#include <string>
#include <vector>

namespace saddleplot {

// The planes of a sweep are measured from the plane of the normal that marks the change of the
// section: for C != 0 the one that touches the surface (the pair of lines, where
// 4·C·D' + (A·a)² − (B·b)² = 0, D' from the saddle point), for a vertical plane the one through
// the saddle's axis. Its D; the sweep's planes are D = this + the range's values.
double sweepOrigin(const Saddle& saddle, const CuttingPlane& plane);

// The vertical plane through the saddle's axis at φ degrees from Ox, toward Oy:
// sin φ·x − cos φ·y = sin φ·x0 − cos φ·y0, its first coefficient made positive, exact at the
// multiples of 30° and 45° (so that with a = b the plane at 45° holds a line of the surface).
CuttingPlane verticalPlane(const Saddle& saddle, double degrees);

// Where A·x + B·y + C·z = D meets the drawn region of the surface (|x − x0| <= |P|,
// |y − y0| <= V, Q <= z − z0 <= H): D from the least to the greatest value of A·x + B·y + C·z
// at the region's corners, in 2·NZ steps as the levels' planes are. Throws
// FloatingPointOverflow where a value lies beyond the double range.
PlaneRange cuttingPlaneRange(const Drawing& drawing, const CuttingPlane& plane);

// What a view's caption says of the section: its plane, then its canonical equation and
// elements (for the tangent plane, its point first), a line each.
struct PlaneCaption {
    std::string planeText;
    std::vector<std::string> equation;
};
PlaneCaption cuttingPlaneCaption(const GeneralSection& section, char decimalSeparator);

// The view of the section (of the drawing's surface) width x height pixels, axes u and v
// numbered in the plane's coordinates, the curve solid inside the drawn region and dashed
// beyond it, a hyperbola's asymptotes, its vertices, centre or vertex marked with their (u; v).
// Throws FloatingPointOverflow where the view's numbers leave the double range.
SectionView cuttingPlaneView(const Drawing& drawing, const GeneralSection& section, double width,
                             double height, char decimalSeparator,
                             double letterSize = kSectionViewLetterSize);

// The section's curve inside the drawn region, as runs of points in the user's coordinates
// `samples` apart along each branch across the view: what lights it over the picture.
std::vector<std::vector<SpaceVector>>
sectionInsideRegion(const Drawing& drawing, const GeneralSection& section, int samples);

// The view as it is saved: kSectionViewWidth x kSectionViewHeight with its caption under it.
SectionView savedCuttingPlaneView(const Drawing& drawing, const GeneralSection& section,
                                  char decimalSeparator);

} // namespace saddleplot
