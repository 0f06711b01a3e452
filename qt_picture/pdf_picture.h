// The picture as a PDF file, as on screen or for print.
#pragma once

#include "print_style.h"
#include "vector_picture.h"

#include <QByteArray>

namespace saddleplot {

// The vector picture as a one-page PDF of the picture's size (500 px at 96 dpi), with vector
// curves and the axis letters as real text.
QByteArray pdfDocument(const VectorPicture& picture);
// The same in the print style, on a page as tall as the sheet.
QByteArray pdfDocument(const VectorPicture& picture, const PrintSheet& sheet);

} // namespace saddleplot
