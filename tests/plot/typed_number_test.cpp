// The numbers typed into the explorer's fields: either decimal mark and the typeset minus read
// as the parameter fields read their numbers, and a message worded for each text refused.
#include "typed_number.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace saddleplot {
namespace {

TEST(TypedNumber, ReadsEitherDecimalMarkAndTheTypesetMinusWhateverTheLocale) {
    const struct {
        const char* text;
        char separator;
        double number;
    } cases[] = {
        {"0,5", ',', 0.5},          {"0.5", ',', 0.5},           {"0,5", '.', 0.5},
        {"\u22122,25", ',', -2.25}, {"-2.25", '.', -2.25},       {" 3 ", ',', 3},
        {"1,5e2", ',', 150},        {"\u22121e-3", '.', -0.001}, {"+7", ',', 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readTypedNumber(c.text, c.separator);
        ASSERT_TRUE(std::holds_alternative<double>(read));
        EXPECT_EQ(std::get<double>(read), c.number);
    }
}

TEST(TypedNumber, TellsWhatIsWrongWithATextItRefuses) {
    const struct {
        const char* text;
        char separator;
        const char* message;
    } cases[] = {
        {"", ',', "Введите число, например 0,5."},
        {" \t ", '.', "Введите число, например 0.5."},
        {"abc", ',', "«abc» — не число. Введите число, например 0,5."},
        {"1,5,5", ',', "«1,5,5» — не число. Введите число, например 0,5."}, // one mark only
        {"1.5,5", '.', "«1.5,5» — не число. Введите число, например 0.5."},
        {"\u2212", ',', "«\u2212» — не число. Введите число, например 0,5."},
        {"1e400", ',', "«1e400» — слишком большое число."},
        {"\u22121,8e308", ',', "«\u22121,8e308» — слишком большое число."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readTypedNumber(c.text, c.separator);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), c.message);
    }
}

} // namespace
} // namespace saddleplot
