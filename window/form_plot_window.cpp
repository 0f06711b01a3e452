// The drawing command's and the handlers' seam on the Qt window: fields, options, messages,
// the plot image and the section explorer of the form. Window (Qt Widgets).
#include "form_plot_window.h"

#include "desktop.h"
#include "main_form.h"

#include <array>

namespace saddleplot {

namespace {

// The length goes along with the pointer, so a zero byte inside the text does not cut it short;
// toStdString in fieldText is the way back, also in UTF-8.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Both references are kept, not owned: the form and the desktop must outlive this object.
FormPlotWindow::FormPlotWindow(TForm1& form, Desktop& desktop) : form_(form), desktop_(desktop) {}

std::string FormPlotWindow::fieldText(Field field) const {
    return form_.edit(field)->text().toStdString();
}

void FormPlotWindow::setFieldText(Field field, const std::string& text) {
    // Only a real change may raise the field's change event, which drops the picture.
    const QString newText = fromUtf8(text);
    // Setting equal text would still move the cursor to the end and clear the field's undo
    // history.
    if (form_.edit(field)->text() != newText)
        form_.edit(field)->setText(newText);
}

void FormPlotWindow::focusField(Field field) {
    form_.edit(field)->setFocus();
}

void FormPlotWindow::showMessage(const std::string& text) {
    // Goes through the Desktop seam, so a test's recorder can take the message without a modal box
    // blocking the run.
    desktop_.showMessage(fromUtf8(text));
}

bool FormPlotWindow::optionChecked(Option option) const {
    // The order must follow Option's values, since the option is the index: value 0 reads
    // CheckBox1, value 2 CheckBox3. A value past 2 makes at() throw std::out_of_range.
    const std::array options{form_.CheckBox1, form_.CheckBox2, form_.CheckBox3};
    return options.at(static_cast<std::size_t>(option))->isChecked();
}

PaletteChoice FormPlotWindow::palette() const {
    return form_.colourBlindPaletteAction->isChecked() ? PaletteChoice::ColourBlind
                                                       : PaletteChoice::Standard;
}

std::int32_t FormPlotWindow::rulings() const {
    return form_.rulings();
}

DrawingView FormPlotWindow::view() const {
    return form_.Image2->model().view();
}

void FormPlotWindow::setTransparent(bool transparent) {
    form_.Image2->setTransparent(transparent);
}

PlotSurface& FormPlotWindow::surface() {
    return form_.Image2->surface();
}

// With text selected, backspace removes the selection; otherwise the character left of the cursor.
void FormPlotWindow::deleteBackward(Field field) {
    form_.edit(field)->backspace();
}

// May be null, unlike surface(), so callers test it before use.
const PlotSurface* FormPlotWindow::raster() const {
    return form_.Image2->raster();
}

void FormPlotWindow::dropRaster() {
    form_.Image2->dropRaster();
}

void FormPlotWindow::setView(const DrawingView& view) {
    form_.Image2->setView(view);
}

void FormPlotWindow::drawingEnded() {
    form_.Image2->describePicture();
}

void FormPlotWindow::pictureShown(const PlotSurface& raster) {
    form_.sectionExplorer->pictureShown(raster);
}

void FormPlotWindow::pictureGone() {
    form_.sectionExplorer->pictureGone();
}

} // namespace saddleplot
