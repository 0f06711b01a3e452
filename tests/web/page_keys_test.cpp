// The page's key mapping, native: what a browser's key event hands the form's key rules.
#include "key_action.h"
#include "page_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace saddleplot {
namespace {

// Checks three free functions that turn a browser's key event or typed text into what the form's
// key rules take. keyDownCharacter gives a character for keys that bring no typed text,
// characterOfText gives one for text that did arrive, and pictureKeyOf turns key names into moves
// over the picture. The cases share no state, so rows can be added or reordered freely.
TEST(KeyDownCharacter, GivesWhatNoTypedTextShows) {
    const struct {
        const char* name;
        // The key is what the layout yields and the code is the physical key. Ctrl+V on a Russian
        // layout comes as "м" with KeyV and must still give 0x16, so the key alone cannot decide a
        // Ctrl combination.
        std::u32string key, code;
        bool ctrl, alt;
        // Nullopt means the key-down yields no character: the key is left to typed text, the field
        // or the browser.
        std::optional<char32_t> character;
    } cases[] = {
        {"Enter", U"Enter", U"Enter", false, false, kEnter},
        {"keypad Enter", U"Enter", U"NumpadEnter", false, false, kEnter},
        {"Alt+Enter is an Enter", U"Enter", U"Enter", false, true, kEnter},
        {"Ctrl+Enter refused", U"Enter", U"Enter", true, false, 10},
        {"Backspace", U"Backspace", U"Backspace", false, false, kBackspace},
        {"Ctrl+Backspace refused", U"Backspace", U"Backspace", true, false, kDelete},
        {"Ctrl+H is a Backspace", U"h", U"KeyH", true, false, kBackspace},
        {"Ctrl+M is an Enter", U"m", U"KeyM", true, false, kEnter},
        {"Ctrl+V refused", U"v", U"KeyV", true, false, 0x16},
        {"Ctrl+Shift+C refused in a field", U"C", U"KeyC", true, false, 3},
        {"Ctrl+V on a Russian layout", U"м", U"KeyV", true, false, 0x16},
        {"Ctrl+A selects all", U"a", U"KeyA", true, false, std::nullopt},
        {"Ctrl+A on a Russian layout selects all", U"ф", U"KeyA", true, false, std::nullopt},
        {"Ctrl+[ is Escape", U"[", U"BracketLeft", true, false, 27},
        {"Ctrl+5 refused", U"5", U"Digit5", true, false, kDelete},
        {"Ctrl+F5 left to the browser", U"F5", U"F5", true, false, std::nullopt},
        {"Ctrl+Left left to the field", U"ArrowLeft", U"ArrowLeft", true, false, std::nullopt},
        {"a digit comes as typed text", U"5", U"Digit5", false, false, std::nullopt},
        {"a letter comes as typed text", U"x", U"KeyX", false, false, std::nullopt},
        {"AltGr comes as typed text", U"@", U"KeyQ", true, true, std::nullopt},
        {"an on-screen keyboard's key", U"Unidentified", U"", false, false, std::nullopt},
        {"Tab", U"Tab", U"Tab", false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ does not stop the loop, so several rows may fail in one run; the trace tells
        // which.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyDownCharacter(c.key, c.code, c.ctrl, c.alt), c.character);
    }
}

TEST(PictureKeyOf, TheArrowsHomeAndEndWalkTheCurvesAndNothingElse) {
    const struct {
        const char* key;
        // Nullopt marks a key that is no move over the picture.
        std::optional<PictureKey> walk;
    } cases[] = {{"ArrowLeft", PictureKey::Left}, {"ArrowRight", PictureKey::Right},
                 {"ArrowUp", PictureKey::Up},     {"ArrowDown", PictureKey::Down},
                 {"Home", PictureKey::Home},      {"End", PictureKey::End},
                 {"Enter", std::nullopt},         {"PageDown", std::nullopt},
                 {"a", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(pictureKeyOf(c.key), c.walk);
    }
}

TEST(CharacterOfText, JudgesSeveralCharactersAsOne) {
    EXPECT_EQ(characterOfText(U"7"), U'7');
    EXPECT_EQ(characterOfText(U"ж"), U'ж');
    // Several digits are judged as the single digit 0, so "123" fares as one digit would.
    EXPECT_EQ(characterOfText(U"123"), U'0');
    // One character that is no digit turns the whole text into kDelete: the "e" does it here.
    EXPECT_EQ(characterOfText(U"1e5"), kDelete);
    EXPECT_EQ(characterOfText(U"´e"), kDelete);
}

} // namespace
} // namespace saddleplot
