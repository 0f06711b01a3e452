// The window without a screen: it opens as the window does, keeps a picture only while the
// inputs it was drawn from stand, keeps the message a refused run stopped with, and sets its
// letters with the renderer plugged into it.
#include "headless_window.h"

#include "grafic.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::BoxText;

TEST(HeadlessWindow, OpensAsTheWindowOpens) {
    const BoxText letters;
    const HeadlessWindow window(letters);
    const std::vector<std::string> texts{"", "", "0", "0", "0", "", "", "41", "40"};
    for (int number = 0; number < kFieldCount; ++number)
        EXPECT_EQ(window.fieldText(*fieldAt(number)), texts[static_cast<std::size_t>(number)]);
    EXPECT_FALSE(window.optionChecked(Option::CheckBox1)); // "Оси"
    EXPECT_TRUE(window.optionChecked(Option::CheckBox2));  // "z = z0"
    EXPECT_FALSE(window.optionChecked(Option::CheckBox3)); // "inv"
    EXPECT_EQ(window.palette(), PaletteChoice::Standard);
    EXPECT_EQ(window.rulings(), 0);
    EXPECT_FALSE(window.view().turned);
    EXPECT_FALSE(window.message());
    EXPECT_FALSE(window.raster());
}

// As in the window, a change of a field or an option drops the picture; putting back what is
// there already, as the drawing command does with the texts it wrote, keeps it.
TEST(HeadlessWindow, AChangedInputDropsThePicture) {
    const struct {
        const char* name;
        std::function<void(HeadlessWindow&)> change;
        bool dropped;
    } cases[] = {
        {"another text", [](HeadlessWindow& w) { w.setFieldText(Field::Edit3, "1"); }, true},
        {"a text emptied", [](HeadlessWindow& w) { w.setFieldText(Field::Edit1, ""); }, true},
        {"the text the command wrote back",
         [](HeadlessWindow& w) { w.setFieldText(Field::Edit1, "1"); }, false},
        {"another option", [](HeadlessWindow& w) { w.setOption(Option::CheckBox1, true); }, true},
        {"the option as it is", [](HeadlessWindow& w) { w.setOption(Option::CheckBox2, true); },
         false},
    };
    const BoxText letters;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HeadlessWindow window(letters);
        GRAFIC(window, ',');
        const PlotSurface* drawn = window.raster();
        ASSERT_TRUE(drawn);
        row.change(window);
        EXPECT_EQ(window.raster(), row.dropped ? nullptr : drawn);
    }
}

TEST(HeadlessWindow, ARefusedRunLeavesItsMessageAndNoPicture) {
    const BoxText letters;
    HeadlessWindow window(letters);
    window.setFieldText(Field::Edit1, "0");
    GRAFIC(window, ',');
    EXPECT_EQ(window.message(), "Введите a>0 ");
    EXPECT_EQ(window.fieldText(Field::Edit1), "");
    EXPECT_FALSE(window.raster());
}

// The letters a picture with axes asks for come from the renderer the window was given.
TEST(HeadlessWindow, SetsItsLettersWithTheRendererGiven) {
    struct AskedLetters : BoxText {
        mutable std::vector<std::string> asked;
        TextImage render(std::string_view text) const override {
            asked.emplace_back(text);
            return BoxText::render(text);
        }
    } letters;
    HeadlessWindow window(letters);
    window.setOption(Option::CheckBox1, true);
    GRAFIC(window, ',');
    ASSERT_TRUE(window.raster());
    EXPECT_FALSE(letters.asked.empty());
}

} // namespace
} // namespace saddleplot
