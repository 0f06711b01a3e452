// The drawing command's and the handlers' seam on the page: fields and options reached through
// the typed page, the picture through its model and the explorer through its panel. Page
// (WebAssembly).
#include "page_plot_window.h"

#include "page_explorer.h"
#include "page_image.h"

namespace saddleplot {

PagePlotWindow::PagePlotWindow(const Page& page, PageImage& image, PageExplorer& explorer)
    : page_(page), image_(image), explorer_(explorer) {}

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

std::int32_t PagePlotWindow::rulings() const {
    return page_.rulings();
}

DrawingView PagePlotWindow::view() const {
    return image_.model().view();
}

void PagePlotWindow::setTransparent(bool transparent) {
    image_.model().setTransparent(transparent);
}

PlotSurface& PagePlotWindow::surface() {
    return image_.model().surface();
}

void PagePlotWindow::deleteBackward(Field field) {
    page_.backspace(field);
}

const PlotSurface* PagePlotWindow::raster() const {
    return image_.model().raster();
}

void PagePlotWindow::dropRaster() {
    image_.model().dropRaster();
}

void PagePlotWindow::setView(const DrawingView& view) {
    image_.model().setView(view);
}

void PagePlotWindow::drawingEnded() {
    image_.update();
}

void PagePlotWindow::pictureShown(const PlotSurface& raster) {
    explorer_.explorer().pictureShown(*raster.drawing);
}

void PagePlotWindow::pictureGone() {
    explorer_.explorer().pictureGone();
}

} // namespace saddleplot
