// What the browser's key events come to for the core: a key going down in a field, as the
// key filter's character, in the explorer's panel, as the explorer's key, and on the picture,
// as the walk's key; with Ctrl, as a turn.
#pragma once

#include "curve_walk.h"
#include "section_explorer.h"
#include "view_turning.h"

#include <optional>
#include <string_view>

namespace saddleplot {

// The character a key going down in a field hands the key filter, from the browser's key
// event: its key value ("Enter", "a", "ArrowLeft"), its code (the key's place, "KeyA") and
// whether Ctrl (or the Mac's Command) and Alt are held. Only what no typed text shows has one:
// Enter is 13 and Backspace 8; a Ctrl chord gives its control character (Ctrl+C is 3, Ctrl+M
// 13, Ctrl+H 8), by the key's place, so it does not depend on the keyboard layout;
// Ctrl+Backspace and Ctrl+Enter give 127 and 10, which the filter refuses. Ctrl+A (select all)
// and Ctrl with a named key (Ctrl+F5, Ctrl+Arrow) have none and are left to the browser, as
// are all other keys: the characters they type reach the filter as typed text.
std::optional<char32_t> keyDownCharacter(std::u32string_view key, std::u32string_view code,
                                         bool ctrl, bool alt);

// The explorer's key for a key going down in its panel, by the browser's key value:
// "ArrowLeft", "ArrowRight", "Home" and "End".
std::optional<ExplorerKey> explorerKeyOf(std::string_view key);

// The walk's key for a key going down on the picture: the four arrows, "Home" and "End".
std::optional<PictureKey> pictureKeyOf(std::string_view key);

// The turn of the picture for an arrow going down with Ctrl on it, by the browser's key value:
// "ArrowLeft", "ArrowRight", "ArrowUp" and "ArrowDown".
std::optional<TurnKey> turnKeyOf(std::string_view key);

} // namespace saddleplot
