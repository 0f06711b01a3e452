// The fields' key rules, shared by the window and the browser page: what a character does in
// each field, and which character a chord or a burst of typed text comes to.
#pragma once

#include "plot_window.h"

#include <string_view>

namespace saddleplot {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kLineFeed = 10; // Ctrl+Enter; refused like any control character
inline constexpr char32_t kEnter = 13;
inline constexpr char32_t kDelete = 127; // refused everywhere

// What a field does with a character about to be inserted. With FocusField and RunCommand
// the character itself still reaches the field, which being single-line inserts nothing.
enum class KeyVerdict { Through, Swallow, FocusField, RunCommand };

struct KeyAction {
    KeyVerdict verdict = KeyVerdict::Through;
    Field focusTo = Field::Edit1; // only meaningful with FocusField

    friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

// The fields' key filter. It looks at the character and the field's whole text (UTF-8, as the
// drawing command reads it) only: the caret and any selection play no part, so a selected
// "1.5" still refuses a second mark.
KeyAction keyAction(Field field, std::string_view currentText, char32_t character);

// The character a Ctrl chord types, as on a terminal: Ctrl+@ to Ctrl+_ (letters in either
// case) give the control characters 0 to 31. Any other chord gives DEL, which the filter
// refuses, so that no chord (Ctrl+5) slips a character past it.
char32_t chordCharacter(char32_t key);

// Several characters that arrive in one go (a dead key's leftovers, a word from an on-screen
// keyboard) are judged as one: all digits go in, as any digit would; anything else is
// refused. A single character is itself.
char32_t characterOfText(std::u32string_view text);

} // namespace saddleplot
