// The drawing command as a whole: from the field texts to a picture, a message or an error,
// with fill-ins, write-backs and extreme values.
#include "grafic.h"
#include "plot_errors.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <set>

namespace saddleplot {
namespace {

using testing::TestWindow;

const std::set<Rgb> kPassColours{colors::kBlack, colors::kRed,  colors::kGreen, colors::kYellow,
                                 colors::kBlue,  colors::kAqua, colors::kWhite};

TEST(GRAFIC, DefaultsPaintTheWorkedPixelsOnANewRaster) {
    TestWindow window;
    GRAFIC(window, '.');
    ASSERT_TRUE(window.raster);
    const PlotSurface& s = *window.raster;
    EXPECT_EQ(s.pixel(250, 175), colors::kAqua); // parabola over the saddle point
    EXPECT_EQ(s.pixel(410, 15), colors::kAqua);  // parabola ends
    EXPECT_EQ(s.pixel(90, 15), colors::kAqua);
    EXPECT_EQ(s.pixel(490, 255), colors::kGreen);  // corner of the lower plane, under level z = Q
    EXPECT_EQ(s.pixel(298, 202), colors::kYellow); // on the line to (353, 232), away from curves
    EXPECT_EQ(s.pixel(0, 499), colors::kBlack);
    EXPECT_FALSE(s.Transparent);
    EXPECT_EQ(window.log.back(), "new raster");
}

TEST(GRAFIC, OptionsChooseLineColourTransparencyAndAxes) {
    TestWindow window;
    window.options = {true, true, true}; // axes, highlighted lines, "inv"
    GRAFIC(window, '.');
    const PlotSurface& s = *window.raster;
    EXPECT_TRUE(s.Transparent);
    EXPECT_EQ(s.pixel(298, 202), colors::kBlue);
    // the y axis runs to (193, 232) and its letter box starts there
    EXPECT_EQ(s.pixel(193, 232), colors::kBlack); // the stand-in marks the box corner black
    EXPECT_EQ(s.pixel(194, 232), colors::kWhite);
    EXPECT_EQ(s.pixel(250, 100), colors::kWhite); // the z axis above the saddle point
}

TEST(GRAFIC, TheWindowsPaletteChoosesTheColours) {
    TestWindow window;
    window.paletteChoice = PaletteChoice::ColourBlind;
    GRAFIC(window, '.');
    const Palette colourBlind = paletteFor(PaletteChoice::ColourBlind, false);
    EXPECT_EQ(window.raster->pixel(410, 15), colourBlind.parabola);
    EXPECT_EQ(window.raster->pixel(298, 202), colourBlind.saddleLines);
    EXPECT_EQ(window.raster->drawing->options.palette, PaletteChoice::ColourBlind);
}

TEST(GRAFIC, RunningTwiceWithoutChangePaintsTheSamePictureOnTheSameRaster) {
    TestWindow once, twice;
    GRAFIC(once, '.');
    GRAFIC(twice, '.');
    const PlotSurface* first = twice.raster.get();
    GRAFIC(twice, '.');
    EXPECT_EQ(twice.raster.get(), first);
    EXPECT_EQ(twice.raster->pixels(), once.raster->pixels());
}

TEST(GRAFIC, ARejectedValueDrawsNothing) {
    TestWindow window;
    window.text(Field::Edit8) = "2";
    GRAFIC(window, '.');
    EXPECT_FALSE(window.raster);
    EXPECT_EQ(window.log.back(), "focus Edit8");
}

TEST(GRAFIC, FrameOverflowEndsTheCommandBeforeAnyPixel) {
    TestWindow window;
    window.text(Field::Edit6) = "1e155";
    EXPECT_THROW(GRAFIC(window, '.'), FloatingPointOverflow);
    EXPECT_FALSE(window.raster);
}

TEST(GRAFIC, FarAxesKeepWhatWasPaintedAndRaiseInvalidOperation) {
    TestWindow window;
    window.options[0] = true;
    window.text(Field::Edit4) = "1e20";
    EXPECT_THROW(GRAFIC(window, '.'), InvalidFloatingPointOperation);
    ASSERT_TRUE(window.raster);
    EXPECT_EQ(window.raster->pixel(410, 15), colors::kAqua);
}

// Whatever the values, the command ends in the outcome each row names: a picture holding only
// the colours of the passes, or one of the error kinds.
TEST(GRAFIC, ExtremeValuesDrawOrFailCleanly) {
    enum class Outcome { Picture, Error };
    const struct {
        const char* name;
        std::map<Field, std::string> texts;
        bool axes;
        Outcome outcome;
    } cases[] = {
        {"huge a and p", {{Field::Edit1, "1e200"}, {Field::Edit6, "1e200"}}, false,
         Outcome::Picture},
        {"tiny a and p", {{Field::Edit1, "1e-300"}, {Field::Edit6, "1e-300"}}, false,
         Outcome::Picture},
        {"denormal p: the step is zero", {{Field::Edit6, "1e-322"}}, false, Outcome::Picture},
        {"denormal everything",
         {{Field::Edit1, "5e-324"},
          {Field::Edit2, "5e-324"},
          {Field::Edit6, "5e-324"},
          {Field::Edit7, "-5e-324"}},
         false, Outcome::Picture},
        {"huge b", {{Field::Edit2, "7e154"}}, false, Outcome::Picture},
        {"very deep q", {{Field::Edit7, "-1e300"}}, false, Outcome::Picture},
        {"huge saddle point with axes",
         {{Field::Edit3, "1e300"},
          {Field::Edit6, "1.0000000001e300"},
          {Field::Edit5, "-1e300"},
          {Field::Edit7, "-1.0000001e300"}},
         true, Outcome::Error}, // the origin lies beyond any pixel

        {"far origin with axes", {{Field::Edit3, "-1e15"}, {Field::Edit4, "3e15"}}, true,
         Outcome::Picture},
        {"largest counts", {{Field::Edit8, "1001"}, {Field::Edit9, "1000"}}, true,
         Outcome::Picture},
        {"smallest counts", {{Field::Edit8, "3"}, {Field::Edit9, "2"}}, true, Outcome::Picture},
        {"tiny z0 against q", {{Field::Edit5, "1e-300"}, {Field::Edit7, "-1e-300"}}, false,
         Outcome::Picture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        window.options[0] = c.axes;
        for (const auto& [field, text] : c.texts)
            window.text(field) = text;
        Outcome outcome = Outcome::Picture;
        try {
            GRAFIC(window, '.');
        } catch (const PlotError&) {
            outcome = Outcome::Error;
        }
        EXPECT_EQ(outcome, c.outcome);
        for (const std::string& entry : window.log)
            EXPECT_NE(entry.rfind("message", 0), 0u) << entry;
        if (outcome == Outcome::Error)
            continue; // the error report tells the rest
        ASSERT_TRUE(window.raster);
        std::size_t painted = 0;
        for (Rgb colour : window.raster->pixels()) {
            ASSERT_TRUE(kPassColours.count(colour)) << std::hex << colour;
            painted += colour != colors::kBlack;
        }
        EXPECT_GT(painted, 0u);
    }
}

TEST(GRAFIC, HugeAAndPDraw) {
    TestWindow window;
    window.text(Field::Edit1) = "1e200";
    window.text(Field::Edit6) = "1e200";
    ASSERT_NO_THROW(GRAFIC(window, '.'));
    ASSERT_TRUE(window.raster);
    // the strip is wide and flat: the saddle point and the parabola lie on the top row
    EXPECT_EQ(window.raster->pixel(250, 10), colors::kAqua);
}

} // namespace
} // namespace saddleplot
