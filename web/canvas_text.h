// The axis letters and the section view's labels set by the page's canvas, in the page's
// letter font, for the core to copy into its rasters. Page (WebAssembly).
#pragma once

#include "page.h"
#include "plot_surface.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace saddleplot {

// Sets the axis letters and the section view's labels as the page does: the canvas's own
// text in the page's letter font (the labels at the view's size), on an opaque white box the
// size of the text, handed over as pixels with the font it was set in.
class CanvasText : public TextRenderer {
public:
    explicit CanvasText(const Page& page) : page_(page) {}

    TextImage render(std::string_view utf8Text) const override;
    TextImage renderSized(std::string_view utf8Text, double pixelSize) const override;

private:
    // The text set on the page's canvas, at the font's size where pixelSize is 0; kept.
    TextImage kept(std::string_view utf8Text, double pixelSize) const;
    TextImage set(const std::string& utf8Text, double pixelSize) const;

    const Page& page_;
    // Texts set before, kept by size and text: a step of the section explorer sets the same
    // tick numbers again, and setting a text on the canvas costs more than the rest of the step.
    mutable std::unordered_map<std::string, TextImage> kept_;
};

} // namespace saddleplot
