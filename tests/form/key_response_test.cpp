// What a key in a field comes to, for the edition that carries it out: the filter's verdict
// and the Ctrl+H backspace that the window and the page both have to do themselves.
#include "key_action.h"

#include <gtest/gtest.h>

#include <string>

namespace saddleplot {
namespace {

constexpr KeyResponse kThrough{};
constexpr KeyResponse kSwallowed{true, false, std::nullopt, false};
constexpr KeyResponse kDeleted{true, true, std::nullopt, false};
constexpr KeyResponse kDraws{false, false, std::nullopt, true};
constexpr KeyResponse focus(Field field) {
    return {false, false, field, false};
}

TEST(RespondToKey, CarriesOutTheFiltersVerdict) {
    const struct {
        const char* name;
        Field field;
        std::string text;
        char32_t character;
        bool fieldDeletesBackspace;
        KeyResponse response;
    } cases[] = {
        {"a digit goes through", Field::Edit1, "1", U'5', true, kThrough},
        {"a second mark is swallowed", Field::Edit1, "1.5", U',', true, kSwallowed},
        {"Enter in a moves to b", Field::Edit1, "", kEnter, true, focus(Field::Edit2)},
        {"Enter in x = p moves to z = q", Field::Edit6, "", kEnter, true, focus(Field::Edit7)},
        {"Enter in a count draws", Field::Edit8, "41", kEnter, true, kDraws},
        {"the Backspace key is the field's", Field::Edit3, "12", kBackspace, true, kThrough},
        {"Ctrl+H deletes and is swallowed", Field::Edit3, "12", kBackspace, false, kDeleted},
        {"Ctrl+Enter is refused", Field::Edit9, "40", kLineFeed, false, kSwallowed},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const KeyResponse response =
            respondToKey(row.field, row.text, row.character, row.fieldDeletesBackspace);
        EXPECT_EQ(response.swallow, row.response.swallow);
        EXPECT_EQ(response.deleteBackward, row.response.deleteBackward);
        EXPECT_EQ(response.focusTo, row.response.focusTo);
        EXPECT_EQ(response.runCommand, row.response.runCommand);
    }
}

// The page numbers its fields and options from 0 and hands the numbers over from JavaScript:
// only those of real controls are taken.
TEST(ControlNumbers, OnlyThoseOfRealControlsAreTaken) {
    EXPECT_EQ(fieldAt(0), Field::Edit1);
    EXPECT_EQ(fieldAt(8), Field::Edit9);
    EXPECT_EQ(optionAt(2), Option::CheckBox3);
    for (const int outside : {-1, 9, 1 << 30})
        EXPECT_FALSE(fieldAt(outside)) << outside;
    for (const int outside : {-1, 3})
        EXPECT_FALSE(optionAt(outside)) << outside;
}

} // namespace
} // namespace saddleplot
