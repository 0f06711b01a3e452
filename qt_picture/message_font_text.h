// The axis letters set in Qt's fonts, for every raster the window and the renderer draw.
#pragma once

#include "plot_surface.h"

namespace saddleplot {

// Sets the axis letters as the window would: the system's message font, the window-text
// colour, on an opaque white box the size of the text; and a section view's texts in the same
// face at the view's letter size. Needs a QGuiApplication.
class MessageFontText : public TextRenderer {
public:
    TextImage render(std::string_view utf8Text) const override;
    TextImage renderSized(std::string_view utf8Text, double pixelSize) const override;
};

} // namespace saddleplot
