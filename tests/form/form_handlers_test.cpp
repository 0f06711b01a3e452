// The main form's handlers as the window and the page both run them: what a key in a field
// comes to, what the picture and the section explorer are told after a run of the drawing
// command, however it ends, and what a change wipes.
#include "form_handlers.h"
#include "key_action.h"
#include "plot_errors.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::fieldName;
using testing::TestWindow;

// The tests' window as an edition's form: what the handlers ask of its picture and of the
// explorer beside it is logged with the rest.
class TestForm : public TestWindow, public FormControls {
public:
    void deleteBackward(Field field) override {
        log.push_back(std::string("delete backward ") + fieldName(field));
    }
    const PlotSurface* raster() const override { return TestWindow::raster.get(); }
    void dropRaster() override {
        TestWindow::raster.reset();
        log.push_back("drop raster");
    }
    void setView(const DrawingView& view) override {
        log.push_back(view.turned ? "view turned" : "oblique view");
        if (raisesOnView)
            throw InvalidFloatingPointOperation();
    }
    bool raisesOnView = false; // as a picture with far axes does, drawn again obliquely
    void drawingEnded() override { log.push_back("drawing ended"); }
    void pictureShown(const PlotSurface& shown) override {
        const bool ours = &shown == TestWindow::raster.get() && shown.drawing;
        log.push_back(ours ? "explorer: this picture" : "explorer: another picture");
    }
    void pictureGone() override { log.push_back("explorer: none"); }
};

using Log = std::vector<std::string>;

// What the drawing command logs for the start-up texts: the fill-ins, then the picture.
const Log kDefaultsDrawn{"set Edit1 \"1\"", "set Edit2 \"1\"", "set Edit6 \"1\"",
                         "set Edit7 \"-1\"", "new raster", "drawing ended",
                         "explorer: this picture"};

TEST(FormHandlers, AKeyInAFieldIsCarriedOutOnTheForm) {
    const struct {
        const char* name;
        Field field;
        std::string text;
        char32_t character;
        bool fieldDeletesBackspace;
        bool swallowed;
        Log log;
    } cases[] = {
        {"a digit goes through", Field::Edit1, "1", U'5', true, false, {}},
        {"a first decimal mark goes in", Field::Edit1, "15", U'.', true, false, {}},
        {"the field's own text refuses a second mark", Field::Edit1, "1.5", U',', true, true,
         {}},
        {"a sign only into an empty field", Field::Edit6, "2", U'-', true, true, {}},
        {"Enter in a moves the focus to b", Field::Edit1, "", kEnter, true, false,
         {"focus Edit2"}},
        {"Enter in x = p moves the focus to z = q", Field::Edit6, "", kEnter, true, false,
         {"focus Edit7"}},
        {"Enter in a count draws at once", Field::Edit8, "41", kEnter, true, false,
         kDefaultsDrawn},
        {"the Backspace key is the field's own", Field::Edit3, "12", kBackspace, true, false,
         {}},
        {"Ctrl+H deletes backward unseen by the field", Field::Edit3, "12", kBackspace, false,
         true, {"delete backward Edit3"}},
        {"Ctrl+Enter is refused", Field::Edit9, "40", kLineFeed, false, true, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TestForm form;
        form.text(row.field) = row.text;
        FormHandlers handlers(form, form, '.');
        EXPECT_EQ(handlers.filterKey(row.field, row.character, row.fieldDeletesBackspace),
                  row.swallowed);
        EXPECT_EQ(form.log, row.log);
    }
}

// The picture shows whatever a run painted, even one that raised; the explorer is told of a
// whole picture only, and of none where a message stopped the run.
TEST(FormHandlers, TheExplorerIsToldOfAWholePictureOnly) {
    const struct {
        const char* name;
        std::map<Field, std::string> texts;
        bool axes;
        bool raises;
        Log lastEntries;
    } cases[] = {
        {"a whole picture", {}, false, false, {"new raster", "drawing ended",
                                               "explorer: this picture"}},
        {"a rejected value", {{Field::Edit8, "2"}}, false, false,
         {"focus Edit8", "drawing ended", "explorer: none"}},
        {"an overflow before any pixel", {{Field::Edit6, "1e155"}}, false, true,
         {"set Edit7 \"-1\"", "drawing ended"}},
        {"far axes part way", {{Field::Edit4, "1e20"}}, true, true,
         {"new raster", "drawing ended"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TestForm form;
        for (const auto& [field, text] : row.texts)
            form.text(field) = text;
        form.options[0] = row.axes;
        FormHandlers handlers(form, form, '.');
        if (row.raises)
            EXPECT_THROW(handlers.drawPlot(), PlotError);
        else
            EXPECT_NO_THROW(handlers.drawPlot());
        ASSERT_GE(form.log.size(), row.lastEntries.size());
        EXPECT_EQ(Log(form.log.end() - static_cast<std::ptrdiff_t>(row.lastEntries.size()),
                      form.log.end()),
                  row.lastEntries);
    }
}

// A change of the view is told as a new picture is, whether one is shown, or none, or drawing it
// again stops part way.
TEST(FormHandlers, AChangeOfTheViewIsToldAsAPictureDrawnAgain) {
    const struct {
        const char* name;
        bool drawn;
        bool raises;
        Log log;
    } cases[] = {
        {"a picture shown", true, false, {"view turned", "drawing ended", "explorer: this picture"}},
        {"no picture", false, false, {"view turned", "drawing ended", "explorer: none"}},
        {"drawn part way", true, true, {"view turned", "drawing ended", "explorer: none"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TestForm form;
        FormHandlers handlers(form, form, '.');
        if (row.drawn)
            handlers.drawPlot();
        form.log.clear();
        form.raisesOnView = row.raises;
        if (row.raises)
            EXPECT_THROW(handlers.changeView({ViewAngles{-60, 30}, false}), PlotError);
        else
            EXPECT_NO_THROW(handlers.changeView({ViewAngles{-60, 30}, false}));
        EXPECT_EQ(form.log, row.log);
    }
}

TEST(FormHandlers, AChangeWipesThePictureAndTheExplorersSection) {
    TestForm form;
    FormHandlers handlers(form, form, '.');
    handlers.drawPlot();
    EXPECT_EQ(form.log, kDefaultsDrawn);
    form.log.clear();

    handlers.clearPlot();
    EXPECT_EQ(form.log, (Log{"drop raster", "explorer: none"}));
    EXPECT_FALSE(form.raster());
}

} // namespace
} // namespace saddleplot
