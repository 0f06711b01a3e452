#pragma once

#include "plot_surface.h"

#include <emscripten/val.h>

namespace saddleplot {

// Sets the axis letters as the page does: the canvas's own text in the page's letter font,
// on an opaque white box the size of the text, handed over as pixels.
class CanvasText : public TextRenderer {
public:
    explicit CanvasText(emscripten::val page) : page_(std::move(page)) {}

    TextImage render(std::string_view utf8Text) const override;

private:
    emscripten::val page_;
};

} // namespace saddleplot
