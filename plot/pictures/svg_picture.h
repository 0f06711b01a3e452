// The pictures as SVG text: the picture as on screen or in the print style, and a section's view.
// Core, standard C++ only (the page writes its files with it too).
#pragma once

#include "print_style.h"

#include "section_view.h"
#include "vector_picture.h"

#include <string>

namespace saddleplot {

// The vector picture as an SVG document of 500 x 500 px: one group per family with its title,
// one path per curve with a title naming its plane, so that an editor shows the structure and a
// teacher can recolour or remove a family. Written directly rather than through a painter,
// which knows neither groups nor titles.
std::string svgDocument(const VectorPicture& picture);

// The same in the print style: on white paper, every family in its print look, what the surface
// hides (with hidden lines) thin and finely dashed after each curve, and under the picture the
// sheet's caption and legend; 500 px wide and as tall as the sheet.
std::string svgDocument(const VectorPicture& picture, const PrintSheet& sheet);

// A section's view as an SVG document of its size: white paper, the axes with their numbers,
// the curve solid inside the drawn region and dashed beyond it, the asymptotes dashed in grey,
// the marked points with their coordinates, each text on the box of paper the layout gave it
// (the group "labels"); the equation's lines are its title.
std::string svgDocument(const SectionView& view);

} // namespace saddleplot
