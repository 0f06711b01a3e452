// The fields' key rules: what each character does in each field, and the character a chord or
// typed text comes to. Form layer: no toolkit, shared by the window and the page.
#include "key_action.h"

namespace saddleplot {

namespace {

enum class Quantity {
    Unsigned, // a and b: divisors, no sign
    Signed,   // x0, y0, z0, p and q
    Count,    // the numbers of cutting planes: digits only
};

Quantity quantityOf(Field field) {
    switch (field) {
    case Field::Edit1:
    case Field::Edit2:
        return Quantity::Unsigned;
    case Field::Edit8:
    case Field::Edit9:
        return Quantity::Count;
    default:
        return Quantity::Signed;
    }
}

// Enter walks a -> b -> x = p -> z = q; every other field draws at once.
KeyAction enterAction(Field field) {
    switch (field) {
    case Field::Edit1:
        return {KeyVerdict::FocusField, Field::Edit2};
    case Field::Edit2:
        return {KeyVerdict::FocusField, Field::Edit6};
    case Field::Edit6:
        return {KeyVerdict::FocusField, Field::Edit7};
    default:
        return {KeyVerdict::RunCommand};
    }
}

// No byte of a longer UTF-8 character is an ASCII one, so the marks are found byte by byte.
bool holdsDecimalMark(std::string_view text) {
    return text.find_first_of(".,") != std::string_view::npos;
}

} // namespace

KeyAction keyAction(Field field, std::string_view currentText, char32_t character) {
    const Quantity quantity = quantityOf(field);
    if (character == kBackspace || (character >= U'0' && character <= U'9'))
        return {KeyVerdict::Through};
    if (character == kEnter)
        return enterAction(field);
    if (character == U'.' || character == U',') {
        // Either mark may be the decimal one, so a real holds at most one of the two.
        const bool allowed = quantity != Quantity::Count && !holdsDecimalMark(currentText);
        return {allowed ? KeyVerdict::Through : KeyVerdict::Swallow};
    }
    if (character == U'-') {
        // A sign only as the first character of a signed quantity.
        const bool allowed = quantity == Quantity::Signed && currentText.empty();
        return {allowed ? KeyVerdict::Through : KeyVerdict::Swallow};
    }
    return {KeyVerdict::Swallow};
}

char32_t chordCharacter(char32_t key) {
    if (key >= U'a' && key <= U'z')
        key -= U'a' - U'A';
    if (key >= U'@' && key <= U'_')
        return key & 0x1F;
    return kDelete;
}

char32_t characterOfText(std::u32string_view text) {
    if (text.size() == 1)
        return text.front();
    for (const char32_t character : text) {
        if (character < U'0' || character > U'9')
            return kDelete;
    }
    return U'0';
}

} // namespace saddleplot
