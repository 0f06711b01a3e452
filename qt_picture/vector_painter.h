// The vector picture painted with QPainter: on a PDF page, at the full screen's scale, and in
// the print style.
#pragma once

#include "print_style.h"
#include "vector_picture.h"

class QPainter;
class QPainterPath;

namespace saddleplot {

// Paints the vector picture in its 500 x 500 units wherever the painter's transform puts them:
// on a PDF page, or at the screen's scale. Clips the painter to the picture's square and fills
// it black unless the picture is transparent ("inv").
void paintVectorPicture(QPainter& painter, const VectorPicture& picture);

// A path of the picture's units added to a painter path, from a move to its start.
void appendToPath(QPainterPath& path, const VectorPath& branch);

// The lines of one curve in the given colour: its own, or a highlight's over the picture.
void paintCurveLines(QPainter& painter, const VectorCurve& curve, Rgb colour);

// The picture in the print style on white paper, 500 units wide and as tall as the sheet:
// every family in its print look (what the surface hides thin and finely dashed), the letters
// black, then the caption and legend.
void paintPrintPicture(QPainter& painter, const VectorPicture& picture, const PrintSheet& sheet);

// Only the sheet's caption and legend, under a picture already painted.
void paintPrintSheet(QPainter& painter, const PrintSheet& sheet);

} // namespace saddleplot
