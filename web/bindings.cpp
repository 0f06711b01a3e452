// What the page's module sees of the core: the form and its handlers.
#include "page_form.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(saddleplot) {
    using saddleplot::PageForm;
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
        .function("PictureSvg", &PageForm::PictureSvg);
}
