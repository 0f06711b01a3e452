// The explorer's panel on the page: the shared explorer's state carried to the page's
// controls and canvases. Page (WebAssembly).
#include "page_explorer.h"

#include <iterator>

namespace saddleplot {

namespace {

// Joins the texts with a line break between neighbours and none at the end: "a" and "b" give
// "a\nb", and no texts give an empty string.
template <class Texts> std::string lines(const Texts& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        // Compares addresses, not contents, so a later text equal to the first still gets its line
        // break.
        if (&text != &*std::begin(texts))
            joined += '\n';
        joined += text;
    }
    return joined;
}

} // namespace

// The explorer receives this object before viewRgba_ and lit_ are constructed, as they are
// declared after it, so its constructor must not call back into the view.
PageExplorer::PageExplorer(const Page& page, const TextRenderer& textRenderer,
                           char decimalSeparator)
    : page_(page), explorer_(textRenderer, decimalSeparator, *this) {}

void PageExplorer::showSection(const ExplorerState& state) {
    page_.showSection(static_cast<int>(state.family), state.stop, state.stopCount, state.valueText,
                      state.planeText, state.playing, lines(state.equation),
                      lines(state.fieldTexts), state.enabled.moves, state.enabled.saves);

    putOpaqueRgba(viewRgba_, state.view.pixels);
    page_.showSectionView(viewRgba_, state.view.width, state.view.height);

    // The layer is kept between steps, so the previous plane is wiped before the new one is lit.
    lit_.clear();
    lit_.light(state.highlight.outline, state.highlight.outlineColour);
    lit_.light(state.highlight.section, state.highlight.colour); // over the outline where they meet
    page_.showPlaneHighlight(lit_.rgba());
}

void PageExplorer::showNothing() {
    lit_.clear();
    page_.showNoSection();
}

void PageExplorer::announce(const std::string& text) {
    page_.announceSection(text);
}

void PageExplorer::showMessage(const std::string& text) {
    page_.showMessage(text);
}

} // namespace saddleplot
