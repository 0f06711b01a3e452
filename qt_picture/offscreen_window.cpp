// The main window without a screen: the drawing command's seam over texts, options and a
// raster in memory. Qt picture glue (QtGui, no widgets).
#include "offscreen_window.h"

#include "startup_texts.h"

namespace saddleplot {

namespace {
constexpr std::size_t index(Field field) {
    return static_cast<std::size_t>(field);
}
constexpr std::size_t index(Option option) {
    return static_cast<std::size_t>(option);
}
} // namespace

OffscreenWindow::OffscreenWindow() {
    for (std::size_t field = 0; field < texts_.size(); ++field)
        texts_[field] = kStartupTexts[field];
    for (std::size_t option = 0; option < options_.size(); ++option)
        options_[option] = kStartupOptions[option];
}

std::string OffscreenWindow::fieldText(Field field) const {
    return texts_[index(field)];
}

void OffscreenWindow::setFieldText(Field field, const std::string& text) {
    if (texts_[index(field)] == text)
        return;
    texts_[index(field)] = text;
    raster_.reset(); // as in the window, a changed input drops the picture
}

bool OffscreenWindow::optionChecked(Option option) const {
    return options_[index(option)];
}

void OffscreenWindow::setOption(Option option, bool checked) {
    if (options_[index(option)] != checked)
        raster_.reset();
    options_[index(option)] = checked;
}

} // namespace saddleplot
