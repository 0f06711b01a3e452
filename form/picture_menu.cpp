// The picture's menu and its double-click, decided once for the window and the page. Form
// layer, standard C++ only.
#include "picture_menu.h"

#include "rulings.h"
#include "section_explorer.h"

#include <algorithm>

namespace saddleplot {

namespace {

// The flags fill Shortcut in the order its fields are declared: ctrl, shift, alt. The key is held
// as a view, so it has to be text that outlives the table, as a string literal does.
constexpr Shortcut ctrl(std::string_view key) {
    return {true, false, false, key};
}
constexpr Shortcut ctrlShift(std::string_view key) {
    return {true, true, false, key};
}
constexpr Shortcut ctrlAlt(std::string_view key) {
    return {true, false, true, key};
}

// Joins the pressed modifiers in the fixed order control, Shift, Alt, then the key; only the word
// for the control key differs between callers. With ctrl and shift set and the key "S", "Ctrl"
// gives "Ctrl+Shift+S" and "Control" gives "Control+Shift+S".
std::string chord(const Shortcut& shortcut, std::string_view control) {
    // An empty key means no shortcut at all, whatever the flags say, so no text ends in a bare
    // plus sign.
    if (shortcut.key.empty())
        return {};
    std::string text;
    if (shortcut.ctrl)
        text.append(control).append("+");
    if (shortcut.shift)
        text.append("Shift+");
    if (shortcut.alt)
        text.append("Alt+");
    return text.append(shortcut.key);
}

} // namespace

// The array's size is written out: a row too many does not compile, but a row too few leaves an
// empty entry at the end, so the 12 here and in the header changes with the rows.
const std::array<PictureMenuEntry, 12> kPictureMenu = {{
    {PictureItem::SavePicture, "SavePicture", "Сохранить рисунок…", ctrl("S"), false,
     Editions::Both, Editions::Both},
    {PictureItem::SavePictureSvg, "SavePictureSvg", "Сохранить рисунок в SVG…", ctrlShift("S"),
     false, Editions::PageOnly, Editions::PageOnly},
    {PictureItem::SavePicturePrintSvg, "SavePicturePrintSvg", "Сохранить для печати (SVG)…",
     ctrl("P"), false, Editions::PageOnly, Editions::PageOnly},
    {PictureItem::CopyPicture, "CopyPicture", "Копировать рисунок", ctrlShift("C"), false,
     Editions::Both, Editions::Both},
    {PictureItem::FullScreen,
     "FullScreen",
     "Во весь экран",
     {false, false, false, "F11"},
     true,
     Editions::Both,
     Editions::Both},
    {PictureItem::ExploreSection, "ExploreSection", kExploreAction, ctrl("E"), false,
     Editions::Both, Editions::Both},
    {PictureItem::DefaultView, "DefaultView", "Вид по умолчанию", ctrl("0"), false, Editions::Both,
     Editions::Both},
    {PictureItem::HiddenLines, "HiddenLines", "Скрыть невидимые линии", ctrl("I"), true,
     Editions::Both, Editions::Both},
    {PictureItem::ColourBlindPalette, "ColourBlindPalette", "Палитра для дальтоников",
     ctrlShift("L"), true, Editions::Both, Editions::Both},
    {PictureItem::Rulings, "Rulings", "Прямолинейные образующие", ctrlShift("K"), true,
     Editions::Both, Editions::Both},
    {PictureItem::RulingCount, "RulingCount", "Число образующих…", ctrlAlt("K"), false,
     Editions::Both, Editions::Both},
    {PictureItem::Worksheets, "Worksheets", "Рабочие листы…", ctrlShift("W"), false, Editions::Both,
     Editions::WindowOnly},
}};

const PictureMenuEntry& pictureMenuEntry(PictureItem item) {
    // The search result is dereferenced at once, so every PictureItem needs its row in the table.
    // The reference points into that table and stays valid.
    return *std::find_if(kPictureMenu.begin(), kPictureMenu.end(),
                         [item](const PictureMenuEntry& entry) { return entry.item == item; });
}

bool shownIn(Editions editions, bool page) {
    // Past Both only the two exclusive values remain, so one comparison settles it: WindowOnly
    // compares as false and matches page == false, PageOnly compares as true and matches page ==
    // true.
    return editions == Editions::Both || (editions == Editions::PageOnly) == page;
}

bool itemEnabled(PictureItem item, const PictureMenuState& state) {
    switch (item) {
    case PictureItem::SavePicture:
    case PictureItem::SavePictureSvg:
    case PictureItem::SavePicturePrintSvg:
    case PictureItem::CopyPicture:
    case PictureItem::ExploreSection:
        return state.pictureShown;
    case PictureItem::FullScreen:
        // Stays enabled in full screen even after the picture is gone, or the item could not be
        // used to leave it.
        return state.pictureShown || state.fullScreen;
    case PictureItem::DefaultView:
    case PictureItem::HiddenLines:
    case PictureItem::ColourBlindPalette:
    case PictureItem::Rulings:
    case PictureItem::RulingCount:
    case PictureItem::Worksheets:
        return true;
    }
    return true;
}

std::string shortcutText(const Shortcut& shortcut) {
    return chord(shortcut, "Ctrl");
}

std::string ariaKeyShortcuts(const Shortcut& shortcut) {
    return chord(shortcut, "Control");
}

RulingCountPrompt rulingCountPrompt() {
    // The label, the refusal and the numeric limits all come from the same two constants, so the
    // text cannot disagree with the range.
    const std::string most = std::to_string(kMostRulings);
    const std::string fewest = std::to_string(kFewestRulings);
    return {std::string(pictureMenuEntry(PictureItem::Rulings).caption),
            "Число образующих каждого семейства (" + fewest + " … " + most + "):",
            "Введите целое число от " + fewest + " до " + most, kFewestRulings, kMostRulings};
}

DrawingView defaultViewOf(const DrawingView& view) {
    // An empty turn stands for the oblique view.
    return {std::nullopt, view.hiddenLines};
}

DrawingView withHiddenLines(const DrawingView& view, bool hidden) {
    return {view.turned, hidden};
}

bool doubleClickPicture(std::optional<Curve> curve, Pixel at, PictureExplorer& explorer) {
    // The order matters: without a curve the explorer is not called at all, and openAt runs only
    // after pickPoint has declined the pixel.
    return curve && (explorer.pickPoint(at) || explorer.openAt(*curve));
}

} // namespace saddleplot
