// The main window without a screen: its start-up inputs, and the picture dropped on a change
// as the window drops it. Form layer, standard C++ only.
#include "headless_window.h"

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

HeadlessWindow::HeadlessWindow(const TextRenderer& letters)
    : options_(kStartupOptions), raster_(letters) {
    for (std::size_t field = 0; field < texts_.size(); ++field)
        texts_[field] = kStartupTexts[field];
}

std::string HeadlessWindow::fieldText(Field field) const {
    return texts_[index(field)];
}

void HeadlessWindow::setFieldText(Field field, const std::string& text) {
    if (texts_[index(field)] == text)
        return;
    texts_[index(field)] = text;
    raster_.reset();
}

bool HeadlessWindow::optionChecked(Option option) const {
    return options_[index(option)];
}

void HeadlessWindow::setOption(Option option, bool checked) {
    if (options_[index(option)] == checked)
        return;
    options_[index(option)] = checked;
    raster_.reset();
}

} // namespace saddleplot
