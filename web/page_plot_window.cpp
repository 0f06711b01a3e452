#include "page_plot_window.h"

#include "page_image.h"

namespace saddleplot {

PagePlotWindow::PagePlotWindow(emscripten::val page, PageImage& image)
    : page_(std::move(page)), image_(image) {}

std::string PagePlotWindow::fieldText(Field field) const {
    return page_.call<std::string>("fieldText", static_cast<int>(field));
}

void PagePlotWindow::setFieldText(Field field, const std::string& text) {
    // Only a real change raises the field's change event, which drops the picture.
    if (fieldText(field) != text)
        page_.call<void>("setFieldText", static_cast<int>(field), text);
}

void PagePlotWindow::focusField(Field field) {
    page_.call<void>("focusField", static_cast<int>(field));
}

void PagePlotWindow::showMessage(const std::string& text) {
    page_.call<void>("showMessage", text);
}

bool PagePlotWindow::optionChecked(Option option) const {
    return page_.call<bool>("optionChecked", static_cast<int>(option));
}

PaletteChoice PagePlotWindow::palette() const {
    return page_.call<bool>("colourBlindPalette") ? PaletteChoice::ColourBlind
                                                  : PaletteChoice::Standard;
}

void PagePlotWindow::setTransparent(bool transparent) {
    image_.setTransparent(transparent);
}

PlotSurface& PagePlotWindow::surface() {
    return image_.surface();
}

} // namespace saddleplot
