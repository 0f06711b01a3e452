// The explorer's plane over the picture, on screen only: its section sampled as the drawing
// samples its own sections, at any value of the plane, and the plane's outline within the
// drawn region.
#pragma once

#include "cutting_plane.h"
#include "drawing.h"
#include "plane_section.h"
#include "view_frame.h"

#include <vector>

namespace saddleplot {

struct PlaneHighlight {
    // The readout's highlight colour: white, or magenta where the family is drawn white.
    Rgb colour = colors::kWhite;
    // Pixels of the 500 x 500 picture, each once. At one of the picture's own planes exactly
    // the pixels its pass paints for that curve (all four lines for z = z0); between them the
    // same sampling at the plane's value; none for a plane that misses the drawn region.
    std::vector<Pixel> section;
    // The plane's cut of the drawn region's box (|x - x0| <= |P|, |y - y0| <= V,
    // Q <= z - z0 <= H) as one-pixel lines, clipped to the picture.
    Rgb outlineColour = 0x808080;
    std::vector<Pixel> outline;
};

// `at` relative to the saddle point, any finite value. Never throws: what leaves the double
// range is simply not lit.
PlaneHighlight planeHighlight(const Drawing& drawing, SectionPlane plane, double at);
// The same for a plane at any angle: its section inside the drawn region in white, the
// polygon it cuts from the region's box as the outline. Never throws.
PlaneHighlight planeHighlight(const Drawing& drawing, const GeneralSection& section);

} // namespace saddleplot
