// What the core's tests, the benchmark and the fuzzers draw with: a window that logs what the
// drawing command does, and letters as plain boxes.
#pragma once

#include "picture_raster.h"
#include "plot_window.h"
#include "startup_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace saddleplot::testing {

// Sets every text as a white box 6 pixels a character wide and 10 high, with a black pixel
// in its top-left corner so tests can see where the box went.
class BoxText : public TextRenderer {
public:
    TextImage render(std::string_view text) const override {
        TextImage image{static_cast<int>(text.size()) * 6, 10, {}, {"sans-serif", 10, 8}};
        image.pixels.assign(static_cast<std::size_t>(image.width * image.height), colors::kWhite);
        if (!image.pixels.empty())
            image.pixels[0] = colors::kBlack;
        return image;
    }
};

inline const char* fieldName(Field field) {
    static const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                        "Edit6", "Edit7", "Edit8", "Edit9"};
    return names[static_cast<int>(field)];
}

inline std::array<std::string, 9> startupTexts() {
    std::array<std::string, 9> texts;
    for (std::size_t field = 0; field < texts.size(); ++field)
        texts[field] = kStartupTexts[field];
    return texts;
}

// A window as the drawing command sees it, starting with the start-up texts. Every call that
// changes something is logged in order, so tests see fill-ins, write-backs, the message,
// the emptied field and the focus as the user would.
class TestWindow : public PlotWindow {
public:
    std::array<std::string, 9> texts = startupTexts();
    std::array<bool, 3> options = kStartupOptions; // "Оси", "z = z0", "inv"
    PaletteChoice paletteChoice = PaletteChoice::Standard;
    std::int32_t rulingCount = 0; // «Прямолинейные образующие»: off
    std::vector<std::string> log;
    BoxText boxText; // outlives every raster that points to it
    PictureRaster raster{boxText};

    std::string& text(Field field) { return texts[static_cast<std::size_t>(field)]; }

    std::string fieldText(Field field) const override {
        return texts[static_cast<std::size_t>(field)];
    }
    void setFieldText(Field field, const std::string& newText) override {
        if (text(field) == newText)
            return;
        text(field) = newText;
        log.push_back(std::string("set ") + fieldName(field) + " \"" + newText + "\"");
        raster.reset(); // the change event drops the picture
    }
    void focusField(Field field) override {
        log.push_back(std::string("focus ") + fieldName(field));
    }
    void showMessage(const std::string& message) override { log.push_back("message " + message); }
    bool optionChecked(Option option) const override {
        return options[static_cast<std::size_t>(option)];
    }
    PaletteChoice palette() const override { return paletteChoice; }
    std::int32_t rulings() const override { return rulingCount; }
    void setTransparent(bool value) override { raster.setTransparent(value); }
    PlotSurface& surface() override {
        if (!raster)
            log.push_back("new raster");
        return raster.surface();
    }
};

} // namespace saddleplot::testing
