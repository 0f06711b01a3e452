// The picture's life on screen as both editions see it: what the model tells its view when a
// press paints, a change wipes, and the pointer moves over the curves.
#include "grafic.h"
#include "picture_model.h"
#include "plot_errors.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::BoxText;
using testing::TestWindow;

// Logs what the model tells, in order.
class RecordingView : public PictureView {
public:
    std::vector<std::string> log;
    CurveHighlight lastHighlight;
    Pixel lastAt{-1, -1};

    void rasterChanged(bool hasRaster) override {
        log.push_back(hasRaster ? "raster" : "no raster");
    }
    void pictureRedrawn() override { log.push_back("redrawn"); }
    void showReadout(const std::string& text) override { log.push_back("readout " + text); }
    void showHighlight(const CurveHighlight& highlight) override {
        lastHighlight = highlight;
        log.push_back("highlight");
    }
    void showHint() override { log.push_back("hint"); }
    void hideReadout() override { log.push_back("hide"); }
    void showCurrentCurve(const std::string& text, Pixel at) override {
        lastAt = at;
        log.push_back("current " + text);
    }
};

// The tests' window, its picture kept by the model as an edition keeps it.
class ModelWindow : public TestWindow {
public:
    explicit ModelWindow(PictureModel& model) : model_(model) {}
    void setTransparent(bool value) override { model_.setTransparent(value); }
    PlotSurface& surface() override { return model_.surface(); }
    DrawingView view() const override { return model_.view(); }

private:
    PictureModel& model_;
};

class PictureModelTest : public ::testing::Test {
protected:
    void press() {
        GRAFIC(window, ',');
        view.log.clear();
    }

    BoxText boxText;
    RecordingView view;
    PictureModel model{boxText, ',', view};
    ModelWindow window{model};
};

constexpr int kParabolaColumn = 410, kParabolaRow = 15; // the parabola's ends at the defaults
constexpr int kOtherEndColumn = 90;
const std::string kParabolaText = "Сечение плоскостью y = y0 = 0\nПарабола z = x²";

TEST_F(PictureModelTest, APressMakesOneRasterAndAChangeWipesItOnce) {
    GRAFIC(window, ',');
    GRAFIC(window, ','); // nothing changed: painted over the same raster
    EXPECT_EQ(view.log, (std::vector<std::string>{"raster"}));
    ASSERT_TRUE(model.hasRaster());
    EXPECT_TRUE(model.stale());
    model.shown();
    EXPECT_FALSE(model.stale());

    model.dropRaster();
    model.dropRaster();
    EXPECT_EQ(view.log, (std::vector<std::string>{"raster", "no raster"}));
    EXPECT_FALSE(model.hasRaster());
    EXPECT_FALSE(model.stale());
}

TEST_F(PictureModelTest, TheReadoutFollowsThePointerAlongItsCurveAndGoesWhenItLeaves) {
    press();
    model.pointerRested(kParabolaColumn, kParabolaRow);
    model.pointerMoved(kOtherEndColumn, kParabolaRow); // still on the same curve
    model.pointerRested(kOtherEndColumn, kParabolaRow);
    EXPECT_EQ(view.log, (std::vector<std::string>{"readout " + kParabolaText, "highlight",
                                                  "readout " + kParabolaText}));
    EXPECT_EQ(model.pointedCurve(), (Curve{Family::Parabola, 1}));
    EXPECT_FALSE(view.lastHighlight.pixels.empty());

    view.log.clear();
    model.pointerMoved(5, 5); // the black corner: no curve within reach
    model.pointerRested(5, 5);
    model.pointerMoved(6, 5); // the hint goes as soon as the pointer moves
    model.pointerRested(6, 5);
    model.dropReadout();
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide", "hint", "hide", "hint", "hide"}));
    EXPECT_FALSE(model.pointedCurve());
}

TEST_F(PictureModelTest, PaintingOrWipingDropsTheReadoutFirst) {
    for (const bool wipe : {false, true}) {
        SCOPED_TRACE(wipe ? "wiped" : "painted again");
        press();
        model.pointerRested(kParabolaColumn, kParabolaRow);
        view.log.clear();
        if (wipe)
            model.dropRaster();
        else
            model.surface();
        const std::vector<std::string> expected =
            wipe ? std::vector<std::string>{"hide", "no raster"} : std::vector<std::string>{"hide"};
        EXPECT_EQ(view.log, expected);
        EXPECT_FALSE(model.pointedCurve());
    }
}

TEST_F(PictureModelTest, WithoutARasterThePointerFindsNoCurveOnlyTheHint) {
    model.pointerRested(kParabolaColumn, kParabolaRow);
    EXPECT_EQ(view.log, (std::vector<std::string>{"hint"}));
    EXPECT_FALSE(model.pointedCurve());
    EXPECT_FALSE(model.hiddenColour());
}

TEST_F(PictureModelTest, TheSeeThroughColourIsTheFinishedPicturesCornerKeptWithItsRaster) {
    press();
    EXPECT_FALSE(model.hiddenColour()); // "inv" unchecked
    window.options[2] = true;
    model.dropRaster();
    press();
    ASSERT_TRUE(model.hiddenColour());
    EXPECT_EQ(*model.hiddenColour(), colors::kBlack);
    // Painting the corner afterwards does not change the colour taken for this raster...
    model.surface().SetPixel(0, kPlotSize - 1, colors::kWhite);
    EXPECT_EQ(*model.hiddenColour(), colors::kBlack);
    // ...a new raster takes it afresh.
    model.dropRaster();
    model.surface().SetPixel(0, kPlotSize - 1, colors::kWhite);
    model.setTransparent(true);
    EXPECT_EQ(*model.hiddenColour(), colors::kWhite);
}

TEST_F(PictureModelTest, ASecondViewLightsTheSameCurveAndShowsTheTooltipWhereThePointerRests) {
    press();
    model.pointerRested(kParabolaColumn, kParabolaRow);
    view.log.clear();
    RecordingView fullScreen;
    model.addView(fullScreen); // the pointer has gone over to it
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(model.pointedCurve());

    view.log.clear();
    model.pointerRested(fullScreen, kParabolaColumn, kParabolaRow);
    EXPECT_EQ(fullScreen.log, (std::vector<std::string>{"readout " + kParabolaText, "highlight"}));
    EXPECT_EQ(view.log, (std::vector<std::string>{"highlight"}));
    EXPECT_EQ(fullScreen.lastHighlight.pixels, view.lastHighlight.pixels);
    EXPECT_EQ(fullScreen.lastHighlight.colour, view.lastHighlight.colour);

    view.log.clear();
    fullScreen.log.clear();
    model.pointerRested(fullScreen, 5, 5); // the black corner
    EXPECT_EQ(fullScreen.log, (std::vector<std::string>{"hide", "hint"}));
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide"}));

    // Removing the view the hint shows in takes the hint away, told to the views left.
    view.log.clear();
    fullScreen.log.clear();
    model.removeView(fullScreen);
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide"}));
    model.pointerRested(kParabolaColumn, kParabolaRow);
    model.dropRaster();
    EXPECT_TRUE(fullScreen.log.empty());
}

// A turn draws the shown picture again in the new view, in the same raster, and the view is
// kept for the pictures to come; back in the oblique view it is the press's picture again.
TEST_F(PictureModelTest, AViewIsKeptFromPictureToPictureAndDrawsAShownOneAgain) {
    press();
    const std::vector<Rgb> oblique = model.raster()->pixels();
    const PlotSurface* raster = model.raster();
    model.pointerRested(kParabolaColumn, kParabolaRow);
    model.shown();
    view.log.clear();

    const DrawingView turned{ViewAngles{-60, 30}, true};
    model.setView(turned);
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide", "redrawn"}));
    EXPECT_EQ(model.raster(), raster);
    EXPECT_TRUE(model.stale());
    EXPECT_EQ(model.raster()->drawing->options.view, turned);
    const std::vector<Rgb> turnedPixels = model.raster()->pixels();
    EXPECT_NE(turnedPixels, oblique);

    model.dropRaster();
    view.log.clear();
    model.setView(turned); // nothing shown: only kept
    EXPECT_EQ(view.log, (std::vector<std::string>{}));
    press();
    EXPECT_EQ(model.raster()->pixels(), turnedPixels);

    model.setView({});
    EXPECT_EQ(model.raster()->pixels(), oblique);
}

TEST_F(PictureModelTest, ATurnBackToFarAxesRaisesWithWhatItDrewShown) {
    window.options[0] = true;
    window.text(Field::Edit4) = "1e20";
    model.setView({ViewAngles{-60, 30}, false}); // a turned view leaves a far axis out
    press();
    ASSERT_TRUE(model.raster()->drawing);
    view.log.clear();
    EXPECT_THROW(model.setView({}), InvalidFloatingPointOperation);
    EXPECT_EQ(view.log, (std::vector<std::string>{"redrawn"}));
    EXPECT_EQ(model.view(), DrawingView{});
}

// A view that leaves the model as the picture goes, as the full screen closes.
class LeavingView : public RecordingView {
public:
    explicit LeavingView(PictureModel& model) : model_(model) {}
    void rasterChanged(bool hasRaster) override {
        RecordingView::rasterChanged(hasRaster);
        if (!hasRaster)
            model_.removeView(*this);
    }

private:
    PictureModel& model_;
};

TEST_F(PictureModelTest, AViewLeavingAsItIsToldMissesNothingForTheOthers) {
    press();
    LeavingView leaving(model);
    RecordingView next, last;
    for (PictureView* added : std::initializer_list<PictureView*>{&leaving, &next, &last})
        model.addView(*added);
    model.dropRaster();
    EXPECT_EQ(leaving.log, (std::vector<std::string>{"no raster"}));
    EXPECT_EQ(next.log, (std::vector<std::string>{"no raster"}));
    EXPECT_EQ(last.log, (std::vector<std::string>{"no raster"}));
    press();
    EXPECT_EQ(leaving.log, (std::vector<std::string>{"no raster"}));
    EXPECT_EQ(last.log, (std::vector<std::string>{"no raster", "raster"}));
}

TEST_F(PictureModelTest, TheKeysCurrentCurveIsLitAndToldBesideItsTop) {
    EXPECT_FALSE(model.focusTaken()); // no picture, nothing to walk
    EXPECT_FALSE(model.currentCurve());
    press();

    ASSERT_TRUE(model.focusTaken());
    EXPECT_EQ(view.log, (std::vector<std::string>{
                            "highlight", "current Сечение плоскостью x = −1\nПарабола z = 1 − y²"}));
    // its highlight is the readout's, and the readout stands at its topmost pixel
    EXPECT_EQ(view.lastHighlight.pixels,
              curveHighlight(*model.raster(), {Family::XSection, -20}).pixels);
    EXPECT_EQ(view.lastAt, view.lastHighlight.pixels.front());
    EXPECT_EQ(model.currentCurvePixel(), view.lastAt);

    view.log.clear();
    ASSERT_TRUE(model.pressKey(PictureKey::Right));
    EXPECT_EQ(view.log, (std::vector<std::string>{"hide", "highlight",
                                                  "current Сечение плоскостью x = −0,95\n"
                                                  "Парабола z = 0,9025 − y²"}));
    EXPECT_EQ(model.currentCurve(), (Curve{Family::XSection, -19}));
    EXPECT_EQ(model.pointedCurve(), (Curve{Family::XSection, -19}));

    // The pointer resting on a curve makes it the current one: the keys go on from there.
    model.pointerRested(kParabolaColumn, kParabolaRow);
    EXPECT_EQ(model.currentCurve(), (Curve{Family::Parabola, 1}));
    ASSERT_TRUE(model.pressKey(PictureKey::Down));
    EXPECT_EQ(model.currentCurve(), (Curve{Family::Z0Line, 1}));
    EXPECT_EQ(view.log.back(), "current Сечение плоскостью z = z0 = 0\nПара прямых y = ±x");

    // A new picture of the same counts keeps the place; wiping it leaves nothing to walk.
    GRAFIC(window, ',');
    EXPECT_EQ(model.currentCurve(), (Curve{Family::Z0Line, 1}));
    model.dropRaster();
    EXPECT_FALSE(model.pressKey(PictureKey::Left));
}

} // namespace
} // namespace saddleplot
