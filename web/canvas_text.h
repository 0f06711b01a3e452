#pragma once

#include "page.h"
#include "plot_surface.h"

namespace saddleplot {

// Sets the axis letters and the section view's labels as the page does: the canvas's own
// text in the page's letter font, on an opaque white box the size of the text, handed over
// as pixels with the font it was set in.
class CanvasText : public TextRenderer {
public:
    explicit CanvasText(const Page& page) : page_(page) {}

    TextImage render(std::string_view utf8Text) const override;

private:
    const Page& page_;
};

} // namespace saddleplot
