// The drawing command's seam on the page: fields, options and the picture reached through
// the typed page and the picture model. Page (WebAssembly).
#include "page_plot_window.h"

#include "picture_model.h"

namespace saddleplot {

PagePlotWindow::PagePlotWindow(const Page& page, PictureModel& picture)
    : page_(page), picture_(picture) {}

std::string PagePlotWindow::fieldText(Field field) const {
    return page_.fieldText(field);
}

void PagePlotWindow::setFieldText(Field field, const std::string& text) {
    // Only a real change raises the field's change event, which drops the picture.
    if (fieldText(field) != text)
        page_.setFieldText(field, text);
}

void PagePlotWindow::focusField(Field field) {
    page_.focusField(field);
}

void PagePlotWindow::showMessage(const std::string& text) {
    page_.showMessage(text);
}

bool PagePlotWindow::optionChecked(Option option) const {
    return page_.optionChecked(option);
}

PaletteChoice PagePlotWindow::palette() const {
    return page_.colourBlindPalette() ? PaletteChoice::ColourBlind : PaletteChoice::Standard;
}

void PagePlotWindow::setTransparent(bool transparent) {
    picture_.setTransparent(transparent);
}

PlotSurface& PagePlotWindow::surface() {
    return picture_.surface();
}

} // namespace saddleplot
