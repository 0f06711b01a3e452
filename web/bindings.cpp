// What the page's module sees of the core: the form and its handlers, how the form starts,
// and what the page shows as the window does.
#include "form_layout.h"
#include "page_form.h"
#include "page_worksheet.h"
#include "picture_menu.h"
#include "plot_surface.h"
#include "rulings.h"
#include "section_sound.h"
#include "startup_texts.h"
#include "worksheet.h"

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

// ---- The main window's decisions, from the form: the picture's menu, the prompt for the count
// of straight lines, the worksheets' limits, the page's sizes and the form's layout. ----

// The picture's menu as the page shows it, in its order: each item's id, caption, whether it
// carries a check mark, its number for PageForm::PictureItemEnabled, and its shortcut as
// shown, as told to assistive technology and as the keys that press it (none where the page
// has none).
emscripten::val pictureMenu() {
    emscripten::val items = emscripten::val::array();
    for (const saddleplot::PictureMenuEntry& entry : saddleplot::kPictureMenu) {
        if (!saddleplot::shownIn(entry.shownIn, true))
            continue;
        emscripten::val item = emscripten::val::object();
        item.set("item", static_cast<int>(entry.item));
        item.set("id", std::string(entry.name));
        item.set("caption", std::string(entry.caption));
        item.set("checkable", entry.checkable);
        if (saddleplot::shownIn(entry.shortcutIn, true) && !entry.shortcut.key.empty()) {
            item.set("shortcut", saddleplot::shortcutText(entry.shortcut));
            item.set("keys", saddleplot::ariaKeyShortcuts(entry.shortcut));
            item.set("key", std::string(entry.shortcut.key));
            item.set("ctrl", entry.shortcut.ctrl);
            item.set("shift", entry.shortcut.shift);
            item.set("alt", entry.shortcut.alt);
        }
        items.call<void>("push", item);
    }
    return items;
}

// «Число образующих…»: the prompt's text and its refusal, and the count at first, fewest and
// most.
emscripten::val rulingCountPrompt() {
    const saddleplot::RulingCountPrompt prompt = saddleplot::rulingCountPrompt();
    emscripten::val texts = emscripten::val::object();
    texts.set("label", prompt.label);
    texts.set("refusal", prompt.refusal);
    texts.set("initial", saddleplot::kDefaultRulings);
    texts.set("fewest", prompt.fewest);
    texts.set("most", prompt.most);
    return texts;
}

// How many variants a set of worksheets has at least and at most.
emscripten::val worksheetCounts() {
    emscripten::val counts = emscripten::val::object();
    counts.set("fewest", saddleplot::kFewestVariants);
    counts.set("most", saddleplot::kMostVariants);
    return counts;
}

// The picture's side in pixels, and the samples a second of a section heard.
emscripten::val pageSizes() {
    emscripten::val sizes = emscripten::val::object();
    sizes.set("plot", saddleplot::kPlotSize);
    sizes.set("soundRate", saddleplot::kSoundRate);
    return sizes;
}

// The form's size and every control's place, the window's, under the window's names.
emscripten::val formLayout() {
    emscripten::val layout = emscripten::val::object();
    layout.set("width", saddleplot::kFormWidth);
    layout.set("height", saddleplot::kFormHeight);
    emscripten::val controls = emscripten::val::array();
    for (const saddleplot::ControlPlace& place : saddleplot::kFormLayout) {
        emscripten::val control = emscripten::val::object();
        control.set("name", std::string(place.name));
        control.set("left", place.left);
        control.set("top", place.top);
        control.set("width", place.width);
        control.set("height", place.height);
        controls.call<void>("push", control);
    }
    layout.set("controls", controls);
    return layout;
}

// ---- end of the main window's decisions ----

} // namespace

EMSCRIPTEN_BINDINGS(saddleplot) {
    using saddleplot::PageForm;
    emscripten::function("startupText", &startupTextAt);
    emscripten::function("startupChecked", &startupCheckedAt);
    emscripten::function("explorerTexts", &explorerTexts);
    emscripten::function("pictureMenu", &pictureMenu);
    emscripten::function("rulingCountPrompt", &rulingCountPrompt);
    emscripten::function("worksheetCounts", &worksheetCounts);
    emscripten::function("pageSizes", &pageSizes);
    emscripten::function("formLayout", &formLayout);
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
        .function("PictureItemEnabled", &PageForm::PictureItemEnabled)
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
