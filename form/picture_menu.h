// The picture's menu, one table for the window and the page: each item's caption, shortcut and
// check mark in the order both show them, when it is enabled, how the count of straight lines
// is asked, and what a double-click on the picture does. The editions build their menus from
// it and only carry the items out.
#pragma once

#include "curve.h"
#include "turned_view.h"
#include "view_frame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saddleplot {

enum class PictureItem : std::uint8_t {
    SavePicture,
    SavePictureSvg,
    SavePicturePrintSvg,
    CopyPicture,
    FullScreen,
    ExploreSection,
    DefaultView,
    HiddenLines,
    ColourBlindPalette,
    Rulings,
    RulingCount,
    Worksheets,
};

// A chord: Ctrl, Shift and Alt with a key, a capital letter, a digit or F11; no key, none.
struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string_view key;
};

// Where an item or its shortcut shows. The window saves every format through one file dialog
// where the page has an item for each of its files; the browser keeps Ctrl+Shift+W for closing
// its window.
enum class Editions : std::uint8_t { Both, PageOnly, WindowOnly };

struct PictureMenuEntry {
    PictureItem item;
    std::string_view name; // the page's id of the item
    std::string_view caption;
    Shortcut shortcut;
    bool checkable;
    Editions shownIn;
    Editions shortcutIn;
};

// In the order the menus list them.
extern const std::array<PictureMenuEntry, 12> kPictureMenu;

const PictureMenuEntry& pictureMenuEntry(PictureItem item);
bool shownIn(Editions editions, bool page);

// What the items' enabled states follow: a picture on screen (the model's raster), and the
// picture filling the screen.
struct PictureMenuState {
    bool pictureShown = false;
    bool fullScreen = false;
};

// What leaves the picture or explores it needs one shown; the full screen is left as it was
// entered; the view, the palette, the straight lines and the worksheets are always there.
bool itemEnabled(PictureItem item, const PictureMenuState& state);

// The shortcut as a menu shows it beside its item ("Ctrl+Shift+S"), and as assistive
// technology names it (aria-keyshortcuts: "Control+Shift+S"); empty for none.
std::string shortcutText(const Shortcut& shortcut);
std::string ariaKeyShortcuts(const Shortcut& shortcut);

// «Число образующих…» asks how many straight lines of each family, from kFewestRulings to
// kMostRulings, under the caption of «Прямолинейные образующие»; the page, whose prompt takes
// any text, refuses others with `refusal`.
inline constexpr int kFewestRulings = 1;
struct RulingCountPrompt {
    std::string title;
    std::string label;
    std::string refusal;
    int fewest;
    int most;
};
RulingCountPrompt rulingCountPrompt();

// Back to the oblique view of every picture before turns, its hidden lines as they were; and
// the same turn with what lies behind the surface left out or not.
DrawingView defaultViewOf(const DrawingView& view);
DrawingView withHiddenLines(const DrawingView& view, bool hidden);

// What a double-click or a double tap on the picture reaches: the section explorer.
class PictureExplorer {
public:
    // The tangent plane's point under the pixel, while the explorer shows that family; false,
    // with nothing done, otherwise.
    virtual bool pickPoint(Pixel at) = 0;
    // Opened at the plane of a curve; false for an axis.
    virtual bool openAt(Curve curve) = 0;

protected:
    ~PictureExplorer() = default;
};

// A double-click at a pixel of the picture, `curve` the one near it: away from the curves
// nothing; while the explorer shows the tangent plane it takes the point there; else, or where
// it takes none, the explorer opens at the curve's plane. True when the explorer took it.
bool doubleClickPicture(std::optional<Curve> curve, Pixel at, PictureExplorer& explorer);

} // namespace saddleplot
