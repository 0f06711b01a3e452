// What the page's module sees of the core: the form and its handlers, and how the form starts.
#include "page_form.h"
#include "page_worksheet.h"
#include "rulings.h"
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

// The explorer's captions, as the window shows them: its title, the picture menu's item that
// opens it, «Пуск», «Пауза» and «Озвучить», and the families in the order of its choice, each
// with its caption, the value field's label and its own fields' labels.
emscripten::val explorerTexts() {
    emscripten::val texts = emscripten::val::object();
    texts.set("title", std::string(saddleplot::kExplorerTitle));
    texts.set("action", std::string(saddleplot::kExploreAction));
    texts.set("play", std::string(saddleplot::kPlayCaption));
    texts.set("pause", std::string(saddleplot::kPauseCaption));
    texts.set("sound", std::string(saddleplot::kSoundCaption));
    emscripten::val families = emscripten::val::array();
    for (const saddleplot::ExplorerFamilyText& family : saddleplot::kExplorerFamilies) {
        emscripten::val texts = emscripten::val::object();
        texts.set("caption", std::string(family.caption));
        texts.set("value", std::string(family.valueLabel));
        emscripten::val fields = emscripten::val::array();
        for (std::string_view label : family.fieldLabels)
            if (!label.empty())
                fields.call<void>("push", std::string(label));
        texts.set("fields", fields);
        families.call<void>("push", texts);
    }
    texts.set("families", families);
    return texts;
}

// How many straight lines of each family «Прямолинейные образующие» draws at first, and at most.
emscripten::val rulingCounts() {
    emscripten::val counts = emscripten::val::object();
    counts.set("initial", saddleplot::kDefaultRulings);
    counts.set("most", saddleplot::kMostRulings);
    return counts;
}

} // namespace

EMSCRIPTEN_BINDINGS(saddleplot) {
    using saddleplot::PageForm;
    emscripten::function("startupText", &startupTextAt);
    emscripten::function("startupChecked", &startupCheckedAt);
    emscripten::function("explorerTexts", &explorerTexts);
    emscripten::function("rulingCounts", &rulingCounts);
    emscripten::function("worksheetKinds", &saddleplot::worksheetKinds);
    emscripten::class_<PageForm>("PageForm")
        .constructor<emscripten::val, std::string>()
        .function("Button1Click", &PageForm::Button1Click)
        .function("EditChange", &PageForm::EditChange)
        .function("CheckBoxChange", &PageForm::CheckBoxChange)
        .function("PaletteChange", &PageForm::PaletteChange)
        .function("RulingsChange", &PageForm::RulingsChange)
        .function("EditKeyDown", &PageForm::EditKeyDown)
        .function("EditTextTyped", &PageForm::EditTextTyped)
        .function("Image2MouseMove", &PageForm::Image2MouseMove)
        .function("Image2MouseRest", &PageForm::Image2MouseRest)
        .function("Image2MouseLeave", &PageForm::Image2MouseLeave)
        .function("Image2MouseDown", &PageForm::Image2MouseDown)
        .function("Image2Tap", &PageForm::Image2Tap)
        .function("Image2Focus", &PageForm::Image2Focus)
        .function("Image2Key", &PageForm::Image2Key)
        .function("Image2Blur", &PageForm::Image2Blur)
        .function("Image2MenuPlace", &PageForm::Image2MenuPlace)
        .function("PictureTurnStart", &PageForm::PictureTurnStart)
        .function("PictureTurnTo", &PageForm::PictureTurnTo)
        .function("PictureTurnEnd", &PageForm::PictureTurnEnd)
        .function("PictureTurnKey", &PageForm::PictureTurnKey)
        .function("DefaultView", &PageForm::DefaultView)
        .function("HiddenLines", &PageForm::HiddenLines)
        .function("HiddenLinesShown", &PageForm::HiddenLinesShown)
        .function("PictureSvg", &PageForm::PictureSvg)
        .function("PicturePrintSvg", &PageForm::PicturePrintSvg)
        .function("WorksheetSet", &PageForm::WorksheetSet)
        .function("ExplorerOpen", &PageForm::ExplorerOpen)
        .function("ExplorerOpenAt", &PageForm::ExplorerOpenAt)
        .function("ExplorerOpenAtCurrent", &PageForm::ExplorerOpenAtCurrent)
        .function("ExplorerClose", &PageForm::ExplorerClose)
        .function("ExplorerFamily", &PageForm::ExplorerFamily)
        .function("ExplorerStop", &PageForm::ExplorerStop)
        .function("ExplorerValue", &PageForm::ExplorerValue)
        .function("ExplorerFields", &PageForm::ExplorerFields)
        .function("ExplorerKey", &PageForm::ExplorerKey)
        .function("ExplorerPlay", &PageForm::ExplorerPlay)
        .function("ExplorerPause", &PageForm::ExplorerPause)
        .function("ExplorerTick", &PageForm::ExplorerTick)
        .function("ExplorerPlaying", &PageForm::ExplorerPlaying)
        .function("SectionSvg", &PageForm::SectionSvg)
        .function("SectionRaster", &PageForm::SectionRaster)
        .function("SectionShown", &PageForm::SectionShown)
        .function("SectionSound", &PageForm::SectionSound)
        .function("HasPicture", &PageForm::HasPicture)
        .function("Stopped", &PageForm::Stopped);
}
