#include "page_form.h"

#include "error_report.h"
#include "grafic.h"
#include "key_action.h"
#include "locale_separator.h"
#include "page_keys.h"
#include "page_plot_window.h"

namespace saddleplot {

PageForm::PageForm(emscripten::val page, const std::string& localeSeparator)
    : page_(page), decimalSeparator_(decimalSeparatorFrom(localeSeparator)), canvasText_(page),
      image_(page, canvasText_, decimalSeparator_) {}

void PageForm::Button1Click() {
    handle([this] { drawPlot(); });
}

// Any change of an input makes the picture belong to other inputs.
void PageForm::EditChange(int) {
    handle([this] { clearPlot(); });
}

void PageForm::CheckBoxChange(int) {
    handle([this] { clearPlot(); });
}

// The picture is in the other colours.
void PageForm::PaletteChange() {
    handle([this] { clearPlot(); });
}

bool PageForm::EditKeyDown(int field, const std::u32string& key, const std::u32string& code,
                           bool ctrl, bool alt) {
    const auto character = keyDownCharacter(key, code, ctrl, alt);
    if (!character)
        return false;
    bool swallowed = false;
    handle([&] {
        if (*character == kBackspace && key != U"Backspace") {
            // Ctrl+H is a backspace too, which the field itself would not know.
            page_.call<void>("backspace", field);
            swallowed = true;
            return;
        }
        swallowed = filterKey(static_cast<Field>(field), *character);
    });
    return swallowed;
}

bool PageForm::EditTextTyped(int field, const std::u32string& text) {
    if (text.empty())
        return false;
    bool swallowed = false;
    handle([&] { swallowed = filterKey(static_cast<Field>(field), characterOfText(text)); });
    return swallowed;
}

void PageForm::Image2MouseMove(int column, int row) {
    handle([&] { image_.pointerMoved(column, row); });
}

void PageForm::Image2MouseRest(int column, int row) {
    handle([&] { image_.pointerRested(column, row); });
}

// Leaving the picture hides the tooltip, and so does a click; the highlight goes with it.
void PageForm::Image2MouseLeave() {
    handle([this] { image_.dropReadout(); });
}

void PageForm::Image2MouseDown() {
    handle([this] { image_.dropReadout(); });
}

std::string PageForm::PictureSvg() {
    std::string svg;
    handle([&] { svg = image_.svgDocument(); });
    return svg;
}

void PageForm::drawPlot() {
    PagePlotWindow window(page_, image_);
    GRAFIC(window, decimalSeparator_);
}

void PageForm::clearPlot() {
    image_.dropRaster();
}

bool PageForm::filterKey(Field field, char32_t character) {
    const auto text = page_.call<std::u16string>("fieldText", static_cast<int>(field));
    const KeyAction action = keyAction(field, text, character);
    switch (action.verdict) {
    case KeyVerdict::Swallow:
        return true;
    case KeyVerdict::Through:
        return false;
    case KeyVerdict::FocusField:
        page_.call<void>("focusField", static_cast<int>(action.focusTo));
        return false;
    case KeyVerdict::RunCommand:
        drawPlot();
        return false;
    }
    return false;
}

void PageForm::handle(const std::function<void()>& handler) {
    if (stopped_)
        return;
    runGuarded(handler, [this](std::string_view message) {
        image_.update(); // what the failed command painted shows behind the report
        if (!page_.call<bool>("errorReportIgnored", errorReportText(message))) {
            stopped_ = true;
            page_.call<void>("stopProgram");
        }
    });
    if (!stopped_)
        image_.update();
}

} // namespace saddleplot
