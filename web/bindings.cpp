// What the page's module sees of the core: the form and its handlers, and how the form starts.
#include "page_form.h"
#include "startup_texts.h"

#include <emscripten/bind.h>

namespace {

std::string startupTextAt(int field) {
    const auto edit = saddleplot::fieldAt(field);
    return edit ? std::string(saddleplot::startupText(*edit)) : std::string();
}

bool startupCheckedAt(int option) {
    const auto box = saddleplot::optionAt(option);
    return box && saddleplot::startupChecked(*box);
}

} // namespace

EMSCRIPTEN_BINDINGS(saddleplot) {
    using saddleplot::PageForm;
    emscripten::function("startupText", &startupTextAt);
    emscripten::function("startupChecked", &startupCheckedAt);
    emscripten::class_<PageForm>("PageForm")
        .constructor<emscripten::val, std::string>()
        .function("Button1Click", &PageForm::Button1Click)
        .function("EditChange", &PageForm::EditChange)
        .function("CheckBoxChange", &PageForm::CheckBoxChange)
        .function("PaletteChange", &PageForm::PaletteChange)
        .function("EditKeyDown", &PageForm::EditKeyDown)
        .function("EditTextTyped", &PageForm::EditTextTyped)
        .function("Image2MouseMove", &PageForm::Image2MouseMove)
        .function("Image2MouseRest", &PageForm::Image2MouseRest)
        .function("Image2MouseLeave", &PageForm::Image2MouseLeave)
        .function("Image2MouseDown", &PageForm::Image2MouseDown)
        .function("PictureSvg", &PageForm::PictureSvg)
        .function("PicturePrintSvg", &PageForm::PicturePrintSvg)
        .function("HasPicture", &PageForm::HasPicture)
        .function("Stopped", &PageForm::Stopped);
}
