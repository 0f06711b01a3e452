// The browser's key events mapped to the form's characters and the explorer's keys, by the
// keys' names and places so that any keyboard layout works. Page (WebAssembly).
#include "page_keys.h"

#include "key_action.h"

namespace saddleplot {

namespace {

// "KeyA" to "KeyZ": the letter printed on that key of a US keyboard.
std::optional<char32_t> letterOfCode(std::u32string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == U"Key" && code[3] >= U'A' && code[3] <= U'Z')
        return code[3];
    return std::nullopt;
}

} // namespace

std::optional<char32_t> keyDownCharacter(std::u32string_view key, std::u32string_view code,
                                         bool ctrl, bool alt) {
    // AltGr arrives as Ctrl+Alt on some systems and then types an ordinary character.
    const bool chord = ctrl && !alt;
    if (key == U"Enter")
        return chord ? kLineFeed : kEnter;
    if (key == U"Backspace")
        return chord ? kDelete : kBackspace;
    if (!chord)
        return std::nullopt;
    if (const auto letter = letterOfCode(code))
        return *letter == U'A' ? std::nullopt : std::optional(chordCharacter(*letter));
    if (key.size() != 1)
        return std::nullopt;
    return chordCharacter(key.front());
}

std::optional<TurnKey> turnKeyOf(std::string_view key) {
    if (key == "ArrowLeft")
        return TurnKey::Left;
    if (key == "ArrowRight")
        return TurnKey::Right;
    if (key == "ArrowUp")
        return TurnKey::Up;
    if (key == "ArrowDown")
        return TurnKey::Down;
    return std::nullopt;
}

std::optional<ExplorerKey> explorerKeyOf(std::string_view key) {
    if (key == "ArrowLeft")
        return ExplorerKey::Left;
    if (key == "ArrowRight")
        return ExplorerKey::Right;
    if (key == "Home")
        return ExplorerKey::Home;
    if (key == "End")
        return ExplorerKey::End;
    return std::nullopt;
}

std::optional<PictureKey> pictureKeyOf(std::string_view key) {
    if (const auto along = explorerKeyOf(key)) {
        constexpr PictureKey kSame[] = {PictureKey::Left, PictureKey::Right, PictureKey::Home,
                                        PictureKey::End};
        return kSame[static_cast<int>(*along)];
    }
    if (key == "ArrowUp")
        return PictureKey::Up;
    if (key == "ArrowDown")
        return PictureKey::Down;
    return std::nullopt;
}

} // namespace saddleplot
