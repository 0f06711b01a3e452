// What the core's tests, the benchmark and the fuzzers draw with: the window without a screen,
// logging what the drawing command does, and letters as plain boxes.
#pragma once

#include "headless_window.h"
#include "view_labels.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace saddleplot::testing {

// Sets every text as a white box 6 pixels a character wide and 10 high, with a black pixel
// in its top-left corner so tests can see where the box went; a section view's texts as boxes
// as wide as its layout allows, their ascent and descent the layout's too.
class BoxText : public TextRenderer {
public:
    TextImage render(std::string_view text) const override {
        return box(static_cast<int>(text.size()) * 6, 10, {"sans-serif", 10, 8});
    }
    TextImage renderSized(std::string_view text, double pixelSize) const override {
        return box(static_cast<int>(textWidth(text, pixelSize)) - 1,
                   static_cast<int>((kLetterAscent + kLetterDescent) * pixelSize),
                   {"sans-serif", pixelSize, static_cast<int>(kLetterAscent * pixelSize)});
    }

private:
    static TextImage box(int width, int height, TextFont font) {
        TextImage image{width, height, {}, std::move(font)};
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

// Holds the letters ahead of the window, so that they outlive every raster that points to them.
struct BoxLetters {
    BoxText boxText;
};

// A window as the drawing command sees it, starting with the start-up texts. Every call that
// changes something is logged in order, so tests see fill-ins, write-backs, the message,
// the emptied field and the focus as the user would. A test lays out its case in the inputs
// themselves, unlogged.
class TestWindow : private BoxLetters, public HeadlessWindow {
public:
    TestWindow() : HeadlessWindow(boxText) {}

    using BoxLetters::boxText;
    std::array<std::string, kFieldCount>& texts = HeadlessWindow::texts();
    std::array<bool, kOptionCount>& options = HeadlessWindow::options(); // "Оси", "z = z0", "inv"
    PaletteChoice& paletteChoice = HeadlessWindow::paletteChoice();
    std::int32_t& rulingCount = HeadlessWindow::rulingCount(); // «Прямолинейные образующие»
    PictureRaster& raster = pictureRaster();
    std::vector<std::string> log;

    std::string& text(Field field) { return texts[static_cast<std::size_t>(field)]; }

    void setFieldText(Field field, const std::string& newText) override {
        if (fieldText(field) != newText)
            log.push_back(std::string("set ") + fieldName(field) + " \"" + newText + "\"");
        HeadlessWindow::setFieldText(field, newText);
    }
    void focusField(Field field) override {
        log.push_back(std::string("focus ") + fieldName(field));
    }
    void showMessage(const std::string& message) override {
        log.push_back("message " + message);
        HeadlessWindow::showMessage(message);
    }
    PlotSurface& surface() override {
        if (!raster)
            log.push_back("new raster");
        return HeadlessWindow::surface();
    }
};

} // namespace saddleplot::testing
