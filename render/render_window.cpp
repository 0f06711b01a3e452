// The window as the command-line renderer has it: the drawing command's seam over texts,
// options and a raster in memory. Renderer (QtGui, no widgets).
#include "render_window.h"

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

RenderWindow::RenderWindow() {
    for (std::size_t field = 0; field < texts_.size(); ++field)
        texts_[field] = kStartupTexts[field];
    for (std::size_t option = 0; option < options_.size(); ++option)
        options_[option] = kStartupOptions[option];
}

std::string RenderWindow::fieldText(Field field) const {
    return texts_[index(field)];
}

void RenderWindow::setFieldText(Field field, const std::string& text) {
    if (texts_[index(field)] == text)
        return;
    texts_[index(field)] = text;
    raster_.reset(); // as in the window, a changed input drops the picture
}

bool RenderWindow::optionChecked(Option option) const {
    return options_[index(option)];
}

void RenderWindow::setOption(Option option, bool checked) {
    if (options_[index(option)] != checked)
        raster_.reset();
    options_[index(option)] = checked;
}

} // namespace saddleplot
