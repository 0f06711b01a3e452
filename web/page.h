// The page as the core calls it: every function of the JavaScript object `page` (web/page.js)
// behind a typed method, its name written once in a table. The table is checked when the
// core starts, so a missing or misspelt function is a clear error at load, not mid-press.
#pragma once

#include "plot_window.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

namespace saddleplot {

class Page {
public:
    // Throws a JavaScript Error naming the first function the page lacks.
    explicit Page(emscripten::val page);

    std::string fieldText(Field field) const;
    // Raises the field's change event, as a rewrite in the window does.
    void setFieldText(Field field, const std::string& text) const;
    void focusField(Field field) const;
    // Modal: both return once the user has answered.
    void showMessage(const std::string& text) const;
    bool errorReportIgnored(const std::string& text) const;
    bool optionChecked(Option option) const;
    bool colourBlindPalette() const;
    // «Прямолинейные образующие»: the lines of each family to draw, 0 while the item is off.
    std::int32_t rulings() const;

    // rgba: 500 x 500 pixels, row by row, shown at once from the module's memory.
    void showPicture(const std::vector<std::uint8_t>& rgba, const std::string& description) const;
    void clearPicture() const;
    void showReadout(const std::string& text) const;
    void showHighlight(const std::vector<std::uint8_t>& rgba) const;
    // The picture's hint, once the pointer has rested long enough.
    void showHint(const std::string& text) const;
    void hideReadout() const;
    // The readout of the curve the keys reached, beside a pixel of the picture on it, and told
    // to screen readers through the picture's live region.
    void showCurrentCurve(const std::string& text, int column, int row) const;

    // The text in the picture's letter font on a white box: {width, height, pixels (RGBA),
    // ascent, family, size, colour}, as TextImage and its TextFont hold them; at the font's
    // own size, or in its face at pixelSize pixels to the em.
    emscripten::val renderText(const std::string& text, double pixelSize = 0) const;
    // Deletes the selection, or the character before the caret, as Backspace does.
    void backspace(Field field) const;
    // After Cancel in the error report: the page stops answering.
    void stopProgram() const;

    // The section explorer's panel at the current plane: the family's place in
    // kExplorerFamilies, the slider at `stop` of stopCount, the field's text, the plane as
    // a text ("z = 0.5"), whether it sweeps, the equation's lines, one per line of
    // `equation`, the texts of the family's own fields, one per line of `fields`, and whether
    // the slider and «Пуск» move the plane and whether «Озвучить» has a section to play
    // (ExplorerEnabled).
    void showSection(int family, int stop, int stopCount, const std::string& valueText,
                     const std::string& planeText, bool playing, const std::string& equation,
                     const std::string& fields, bool moves, bool heard) const;
    // rgba: the section's view, width x height pixels, row by row, shown at once.
    void showSectionView(const std::vector<std::uint8_t>& rgba, int width, int height) const;
    // rgba: 500 x 500 pixels lit over the picture, the rest see-through; on screen only.
    void showPlaneHighlight(const std::vector<std::uint8_t>& rgba) const;
    // No picture: the panel shows no section, and nothing is lit over the picture.
    void showNoSection() const;
    // The text for screen readers, into the panel's live region.
    void announceSection(const std::string& text) const;

private:
    emscripten::val page_;
};

} // namespace saddleplot
