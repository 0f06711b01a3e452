// The surface's equation as a picture, set once for the top of the window.
#pragma once

#include <QImage>

namespace saddleplot {

// The equation of the surface, z = (x - x0)^2/a^2 - (y - y0)^2/b^2 + z0 with two stacked
// fractions: black anti-aliased serif type on white, 8-bit grey, 290 x 80 pixels.
QImage formulaPicture();

} // namespace saddleplot
