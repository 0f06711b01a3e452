// The picture's menu as both editions build it: when each item is enabled, that no two items
// of an edition answer the same chord, how a shortcut is written and told, and what a
// double-click on the picture does, in which order.
#include "picture_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

TEST(PictureMenu, ItemsAreEnabledAsThePictureAndTheFullScreenAllow) {
    struct Case {
        PictureItem item;
        bool noPicture, picture, fullScreenWithoutPicture;
    };
    const Case cases[] = {
        // what leaves the picture or explores it needs one
        {PictureItem::SavePicture, false, true, false},
        {PictureItem::SavePictureSvg, false, true, false},
        {PictureItem::SavePicturePrintSvg, false, true, false},
        {PictureItem::CopyPicture, false, true, false},
        {PictureItem::ExploreSection, false, true, false},
        // the full screen opens on a picture, and is left even when a key wiped it meanwhile
        {PictureItem::FullScreen, false, true, true},
        // how the next picture is drawn: always
        {PictureItem::DefaultView, true, true, true},
        {PictureItem::HiddenLines, true, true, true},
        {PictureItem::ColourBlindPalette, true, true, true},
        {PictureItem::Rulings, true, true, true},
        {PictureItem::RulingCount, true, true, true},
        {PictureItem::Worksheets, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(pictureMenuEntry(c.item).name));
        EXPECT_EQ(itemEnabled(c.item, {false, false}), c.noPicture);
        EXPECT_EQ(itemEnabled(c.item, {true, false}), c.picture);
        EXPECT_EQ(itemEnabled(c.item, {true, true}), c.picture);
        EXPECT_EQ(itemEnabled(c.item, {false, true}), c.fullScreenWithoutPicture);
    }
    EXPECT_EQ(std::size(cases), kPictureMenu.size());
}

// A chord both editions would give to two items would do only one of them.
TEST(PictureMenu, NoTwoItemsOfAnEditionShareAChordOrAName) {
    for (const bool page : {false, true}) {
        std::set<std::string> chords, names;
        for (const PictureMenuEntry& entry : kPictureMenu) {
            if (!shownIn(entry.shownIn, page))
                continue;
            EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
            if (shownIn(entry.shortcutIn, page) && !entry.shortcut.key.empty()) {
                EXPECT_TRUE(chords.insert(shortcutText(entry.shortcut)).second) << entry.name;
            }
        }
    }
}

TEST(PictureMenu, ShortcutsAreWrittenAsMenusShowThemAndAsAssistiveTechnologyNamesThem) {
    struct Case {
        Shortcut shortcut;
        std::string shown, told;
    };
    const Case cases[] = {
        {{true, false, false, "S"}, "Ctrl+S", "Control+S"},
        {{true, true, false, "C"}, "Ctrl+Shift+C", "Control+Shift+C"},
        {{true, false, true, "K"}, "Ctrl+Alt+K", "Control+Alt+K"},
        {{false, false, false, "F11"}, "F11", "F11"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcutText(c.shortcut), c.shown);
        EXPECT_EQ(ariaKeyShortcuts(c.shortcut), c.told);
    }
}

TEST(PictureMenu, TheCountOfStraightLinesIsAskedWithinItsLimits) {
    const RulingCountPrompt prompt = rulingCountPrompt();
    EXPECT_EQ(prompt.title, "Прямолинейные образующие");
    EXPECT_EQ(prompt.label, "Число образующих каждого семейства (1 … 100):");
    EXPECT_EQ(prompt.refusal, "Введите целое число от 1 до 100");
    EXPECT_EQ(prompt.fewest, 1);
    EXPECT_EQ(prompt.most, 100);
}

// Records what a double-click asked of the explorer, answering as told.
class RecordingExplorer : public PictureExplorer {
public:
    RecordingExplorer(bool picks, bool opens) : picks_(picks), opens_(opens) {}
    bool pickPoint(Pixel at) override {
        asked.push_back("pick " + std::to_string(at.column) + "," + std::to_string(at.row));
        return picks_;
    }
    bool openAt(Curve curve) override {
        asked.push_back("open " + std::to_string(curve.index));
        return opens_;
    }
    std::vector<std::string> asked;

private:
    bool picks_, opens_;
};

TEST(PictureMenu, ADoubleClickPicksTheTangentPointElseOpensAtTheCurve) {
    const Curve curve{Family::XSection, 7};
    struct Case {
        const char* what;
        std::optional<Curve> near;
        bool picks, opens;
        bool taken;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"away from the curves: nothing", std::nullopt, true, true, false, {}},
        {"the tangent plane shown: its point, and nothing opens",
         curve,
         true,
         true,
         true,
         {"pick 120,340"}},
        {"another family: opened at the curve",
         curve,
         false,
         true,
         true,
         {"pick 120,340", "open 7"}},
        {"an axis: the explorer takes nothing",
         curve,
         false,
         false,
         false,
         {"pick 120,340", "open 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingExplorer explorer(c.picks, c.opens);
        EXPECT_EQ(doubleClickPicture(c.near, {120, 340}, explorer), c.taken);
        EXPECT_EQ(explorer.asked, c.asked);
    }
}

} // namespace
} // namespace saddleplot
