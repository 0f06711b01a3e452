#pragma once

#include "vector_picture.h"

#include <QByteArray>

namespace saddleplot {

// The vector picture as a one-page PDF of the picture's size (500 px at 96 dpi), with vector
// curves and the axis letters as real text.
QByteArray pdfDocument(const VectorPicture& picture);

} // namespace saddleplot
