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
        .function("EditKeyDown", &PageForm::EditKeyDown)
        .function("EditTextTyped", &PageForm::EditTextTyped);
}
