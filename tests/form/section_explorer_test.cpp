// The section explorer as both editions drive it: where it opens, how the keys, the slider,
// the field and the sweep move its plane, what it announces, and how a wiped picture ends it;
// and its planes at any angle, with their fields and the tangent plane's double-click.
#include "board_number.h"
#include "cutting_plane_view.h"
#include "drawing_passes.h"
#include "grafic.h"
#include "picture_curves.h"
#include "plain_text.h"
#include "readout.h"
#include "section_arcs.h"
#include "section_explorer.h"
#include "section_sound.h"
#include "section_stops.h"
#include "section_view.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::BoxText;
using testing::plotParameters;
using testing::TestWindow;

// Logs what the explorer tells, in order, and keeps the last state shown.
class RecordingView : public ExplorerView {
public:
    std::vector<std::string> log;
    std::vector<std::string> announcements;
    std::optional<ExplorerState> shown;

    void showSection(const ExplorerState& state) override {
        shown = state;
        log.push_back("section");
    }
    void showNothing() override {
        shown.reset();
        log.push_back("nothing");
    }
    void announce(const std::string& text) override { announcements.push_back(text); }
    void showMessage(const std::string& text) override { log.push_back("message " + text); }
};

// a = 2, b = 1.5, x = 3, z = -4 around the saddle point (1; -2; 0.5), 7 sections, 3 levels.
Drawing shiftedDrawing() {
    PlotParameters p = plotParameters(2, 1.5, 3, -4, 7, 3);
    p.X0 = 1;
    p.Y0 = -2;
    p.Z0 = 0.5;
    return {p, ViewFrame::from(p), {}};
}

class SectionExplorerTest : public ::testing::Test {
protected:
    void openShown() {
        explorer.pictureShown(drawing);
        explorer.open();
        view.log.clear();
        view.announcements.clear();
    }
    int stop() const { return view.shown ? view.shown->stop : -1; }
    int lastStop(SectionPlane plane) const { return stopCount(drawing, plane) - 1; }

    BoxText boxText;
    RecordingView view;
    SectionExplorer explorer{boxText, ',', view};
    Drawing drawing = shiftedDrawing();
};

TEST_F(SectionExplorerTest, OpensAtTheSaddlesLevelAndShowsNothingWithoutAPicture) {
    explorer.pictureShown(drawing); // closed: nothing to tell yet
    EXPECT_TRUE(view.log.empty());
    explorer.open();
    ASSERT_TRUE(view.shown);
    const ExplorerState& state = *view.shown;
    EXPECT_EQ(state.plane, SectionPlane::Z);
    EXPECT_EQ(state.at, 0);
    EXPECT_EQ(state.value, 0.5);
    EXPECT_EQ(state.valueText, "0,5");
    EXPECT_EQ(state.stop, 3 * kStopsPerStep); // three levels below the saddle
    EXPECT_EQ(state.stopCount, 6 * kStopsPerStep + 1);
    ASSERT_FALSE(state.equation.empty());
    EXPECT_EQ(testing::plainText(state.equation.front()), "Пара прямых y + 2 = ±0,75·(x − 1)");
    EXPECT_EQ(state.view.width, kSectionViewWidth);
    EXPECT_EQ(state.view.pixels.size(),
              static_cast<std::size_t>(kSectionViewWidth) * kSectionViewHeight);
    EXPECT_FALSE(state.highlight.section.empty());
    ASSERT_EQ(view.announcements.size(), 1u);
    EXPECT_EQ(view.announcements.front().rfind("z = 0,5: Пара прямых", 0), 0u)
        << view.announcements.front();

    explorer.pictureGone();
    EXPECT_EQ(view.log.back(), "nothing");
    EXPECT_FALSE(explorer.state());
    EXPECT_FALSE(explorer.press(ExplorerKey::Right, false));

    SectionExplorer unopened{boxText, ',', view};
    unopened.open(); // no picture yet
    EXPECT_EQ(view.log.back(), "nothing");
}

TEST_F(SectionExplorerTest, KeysStepThroughThePicturesPlanesAndTenths) {
    openShown();
    const int middle = 3 * kStopsPerStep, last = lastStop(SectionPlane::Z);
    const struct {
        ExplorerKey key;
        bool shift;
        int stop;
    } steps[] = {
        {ExplorerKey::Right, false, middle + 10}, // the first level above the saddle
        {ExplorerKey::Right, true, middle + 11},  // a tenth further
        {ExplorerKey::Right, false, middle + 20}, // on to the next drawn level, not 21
        {ExplorerKey::Left, true, middle + 19},
        {ExplorerKey::Left, false, middle + 10},
        {ExplorerKey::Home, false, 0},
        {ExplorerKey::Left, false, 0}, // at the end it stays
        {ExplorerKey::Left, true, 0},
        {ExplorerKey::End, false, last},
        {ExplorerKey::Right, false, last},
        {ExplorerKey::Left, false, last - 10},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(explorer.press(step.key, step.shift));
        ASSERT_EQ(stop(), step.stop);
        EXPECT_EQ(view.shown->at, planeAtStop(drawing, SectionPlane::Z, step.stop));
    }
    // The ends are the range's: q and the top of the drawn region.
    explorer.press(ExplorerKey::Home, false);
    EXPECT_EQ(view.shown->value, -3.5);
    EXPECT_EQ(testing::plainText(view.shown->equation.front()),
              "Гипербола (y + 2)²/9 − (x − 1)²/16 = 1");
}

TEST_F(SectionExplorerTest, OpensAtTheCurveAPointerChose) {
    const PlotParameters& p = drawing.parameters;
    const struct {
        Curve curve;
        SectionPlane plane;
        double at;
    } cases[] = {
        {{Family::XSection, -2}, SectionPlane::X, passes::sectionX(p, -2)},
        {{Family::Z0Line, 3}, SectionPlane::Z, 0},
        {{Family::LevelBelow, 2}, SectionPlane::Z, passes::levelBelow(p, 2)},
        {{Family::LevelAbove, 1}, SectionPlane::Z, passes::levelAbove(p, drawing.frame, 1)},
        {{Family::Parabola, 1}, SectionPlane::Y, 0},
    };
    explorer.pictureShown(drawing);
    for (const auto& c : cases) {
        ASSERT_TRUE(explorer.openAt(c.curve));
        ASSERT_TRUE(view.shown);
        EXPECT_EQ(view.shown->plane, c.plane);
        EXPECT_EQ(view.shown->at, c.at);
        EXPECT_EQ(planeAtStop(drawing, c.plane, view.shown->stop), c.at); // a drawn plane's stop
    }
    explorer.close();
    EXPECT_EQ(view.log.back(), "nothing");
    EXPECT_FALSE(explorer.openAt({Family::Axis, 1}));
    EXPECT_FALSE(explorer.isOpen());
    EXPECT_EQ(view.log.back(), "nothing");
}

TEST_F(SectionExplorerTest, TheFieldTakesNumbersAsTheParameterFieldsDo) {
    openShown();
    explorer.choosePlane(SectionPlane::X);
    EXPECT_EQ(view.shown->value, 1); // x = x0
    EXPECT_EQ(testing::plainText(view.shown->equation.front()), "Парабола z = 0,5 − (y + 2)²/2,25");

    explorer.enterValue(" 2,25 ");
    EXPECT_EQ(view.shown->value, 2.25);
    EXPECT_EQ(view.shown->at, 1.25);
    EXPECT_EQ(view.shown->valueText, "2,25");
    EXPECT_EQ(stop(), nearestStop(drawing, SectionPlane::X, 1.25));

    explorer.enterValue("40"); // far beyond the drawn region: still a section
    EXPECT_EQ(view.shown->value, 40);
    EXPECT_EQ(stop(), lastStop(SectionPlane::X));

    const struct {
        const char* text;
        const char* message;
    } rejected[] = {
        {"2,2,5", "message «2,2,5» — не число. Введите число, например 0,5."},
        {"1,5.3", "message «1,5.3» — не число. Введите число, например 0,5."},
        {"", "message Введите число, например 0,5."},
        {"1e400", "message «1e400» — слишком большое число."},
    };
    for (const auto& r : rejected) {
        explorer.enterValue(r.text);
        EXPECT_EQ(view.log.back(), r.message);
        EXPECT_EQ(view.shown->value, 40); // unchanged
    }
}

// Whatever the locale's mark, a point or a comma, and the field's own typeset minus.
TEST_F(SectionExplorerTest, TheFieldTakesEitherDecimalMarkInAnyLocale) {
    const struct {
        char separator;
        const char* text;
        double value;
        const char* shown;
    } cases[] = {
        {'.', "1,5", 1.5, "1.5"}, // the C locale takes a comma too
        {'.', "1.5", 1.5, "1.5"},       {',', "1.5", 1.5, "1,5"},
        {',', "−0,25", -0.25, "-0,25"}, // the board's minus, typed or pasted
        {'.', "-2", -2, "-2"},          {',', "2,5e20", 2.5e20, "2,5E20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingView recording;
        SectionExplorer inLocale(boxText, c.separator, recording);
        inLocale.pictureShown(drawing);
        inLocale.open();
        inLocale.choosePlane(SectionPlane::X);
        inLocale.enterValue(c.text);
        ASSERT_TRUE(recording.shown);
        EXPECT_EQ(recording.shown->value, c.value);
        EXPECT_EQ(recording.shown->valueText, c.shown);
        EXPECT_EQ(recording.log.back(), "section");
    }
}

TEST_F(SectionExplorerTest, PlaysBackAndForthOneWayInFiveSeconds) {
    openShown();
    explorer.press(ExplorerKey::Home, false); // z = q
    const double from = planeRange(drawing, SectionPlane::Z).from;
    const double to = planeRange(drawing, SectionPlane::Z).to;
    explorer.play(100);
    EXPECT_TRUE(view.shown->playing);
    const struct {
        double now;
        double fraction;
    } ticks[] = {{101, 0.2}, {102.5, 0.5}, {105, 1}, {106, 0.8}, {110, 0}, {111, 0.2}};
    for (const auto& t : ticks) {
        explorer.tick(t.now);
        EXPECT_NEAR(view.shown->at, from + (to - from) * t.fraction, 1e-12 * (to - from))
            << "at " << t.now;
    }
    explorer.tick(112); // on the way up again, at 0.4
    explorer.pause();
    EXPECT_FALSE(view.shown->playing);
    const double paused = view.shown->at;
    explorer.tick(113);
    EXPECT_EQ(view.shown->at, paused);

    // Played again from the top end, it sets out downwards.
    explorer.press(ExplorerKey::End, false);
    explorer.play(200);
    explorer.tick(201);
    EXPECT_NEAR(view.shown->at, to - (to - from) * 0.2, 1e-12 * (to - from));
    // A step of the user's own ends the sweep.
    explorer.press(ExplorerKey::Left, true);
    EXPECT_FALSE(explorer.playing());
}

TEST_F(SectionExplorerTest, AnnouncesWhileSweepingAFewTimesASecondAndTheLastPlaneOnPause) {
    openShown();
    explorer.play(0);
    for (int frame = 1; frame <= 120; ++frame) // two seconds at 60 frames a second
        explorer.tick(frame / 60.0);
    EXPECT_GE(view.announcements.size(), 3u);
    EXPECT_LE(view.announcements.size(), 4u);
    explorer.pause();
    const std::string last = view.announcements.back();
    EXPECT_NE(last.find(view.shown->equation.front()), std::string::npos) << last;
    // A step announces at once, and no text twice running.
    const std::size_t before = view.announcements.size();
    explorer.press(ExplorerKey::Right, true);
    EXPECT_EQ(view.announcements.size(), before + 1);
    explorer.moveToStop(view.shown->stop);
    EXPECT_EQ(view.announcements.size(), before + 1);
}

TEST_F(SectionExplorerTest, ANewPictureKeepsThePlaneWhereItStillLies) {
    openShown();
    explorer.choosePlane(SectionPlane::X);
    explorer.enterValue("2,5");
    explorer.pictureGone();
    EXPECT_FALSE(view.shown);
    explorer.pictureShown(drawing);
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.shown->plane, SectionPlane::X);
    EXPECT_EQ(view.shown->value, 2.5);

    explorer.enterValue("30"); // beyond the range: the next picture goes back to x = x0
    explorer.pictureShown(drawing);
    EXPECT_EQ(view.shown->value, 1);
}

TEST_F(SectionExplorerTest, ASectionBeyondTheDoubleRangeSaysSoInsteadOfThrowing) {
    PlotParameters p = plotParameters(1e307, 1, 1e307, -1, 5, 5);
    p.X0 = 1.79e308; // x0 + |P| overflows
    explorer.pictureShown({p, ViewFrame::from(p), {}});
    explorer.open();
    explorer.choosePlane(SectionPlane::X);
    explorer.press(ExplorerKey::End, false);
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.shown->equation,
              std::vector<std::string>{
                  "Это сечение не вычислить: его числа выходят за пределы чисел компьютера."});
    EXPECT_EQ(view.shown->view.pixels.size(),
              static_cast<std::size_t>(kSectionViewWidth) * kSectionViewHeight);
}

// What the controls may do, the same for the window and the page: the slider and «Пуск» where
// the plane moves, saving and hearing where a section is drawn, the sweep as GIF where the
// plane moves along its normal.
TEST_F(SectionExplorerTest, TellsWhichControlsActInEachFamily) {
    openShown();
    const struct {
        ExplorerFamily family;
        bool moves, saves, sweeps;
    } cases[] = {
        {ExplorerFamily::X, true, true, true},     {ExplorerFamily::Y, true, true, true},
        {ExplorerFamily::Z, true, true, true},     {ExplorerFamily::Vertical, true, true, false},
        {ExplorerFamily::Plane, true, true, true}, {ExplorerFamily::Tangent, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family));
        explorer.chooseFamily(c.family);
        ASSERT_TRUE(view.shown);
        EXPECT_EQ(view.shown->enabled.moves, c.moves);
        EXPECT_EQ(view.shown->enabled.saves, c.saves);
        EXPECT_EQ(view.shown->enabled.sweeps, c.sweeps);
    }
    // Beyond the double range there is nothing to save or hear, but the plane still moves and
    // sweeps across the axes.
    explorer.chooseFamily(ExplorerFamily::X);
    explorer.enterValue("1e200");
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.shown->planeText, "");
    EXPECT_TRUE(view.shown->enabled.moves);
    EXPECT_FALSE(view.shown->enabled.saves);
    EXPECT_TRUE(view.shown->enabled.sweeps);
}

// The families at any angle: what each shows first, and the slider, the keys and the sweep
// moving φ or D while the view, the equation, the sound's view and the plane lit over the
// picture all follow one plane.
TEST_F(SectionExplorerTest, EachFamilyAtAnAngleShowsItsSectionAndTheSliderMovesIt) {
    openShown();
    const CuttingPlane xyz{1, 1, 1, 0};
    const PlaneRange dRange = cuttingPlaneRange(drawing, xyz);
    const struct {
        ExplorerFamily family;
        ConicKind kind;        // at first
        const char* planeText; // at first
        int stopCount;
        std::array<std::string, 3> fields;
        std::vector<double> stops; // where Home, End, → and Shift+← from there take φ or D
    } cases[] = {
        // Through the saddle's axis along Ox: the parabola of y = y0.
        {ExplorerFamily::Vertical,
         ConicKind::Parabola,
         "φ = 0°, y = −2",
         181,
         {},
         {0, 180, 170, 169}},
        // Where x + y + z = D touches the surface: D = x0 + y0 + z0 + (b² − a²)/4.
        {ExplorerFamily::Plane,
         ConicKind::LinePair,
         "x + y + z = −0,9375",
         61,
         {"1", "1", "1"},
         {dRange.from, dRange.to, dRange.to - (dRange.to - dRange.from) / 6,
          dRange.to - (dRange.to - dRange.from) * 11 / 60}},
        // Halfway from the saddle to the corner (x0 + |P|, y0 + V) of the drawn region.
        {ExplorerFamily::Tangent, ConicKind::LinePair, "", 1, {"2,5", "", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kExplorerFamilies[static_cast<std::size_t>(c.family)].caption);
        explorer.chooseFamily(c.family);
        ASSERT_TRUE(view.shown && view.shown->general);
        const ExplorerState& state = *view.shown;
        EXPECT_EQ(state.family, c.family);
        EXPECT_EQ(state.general->kind(), c.kind);
        if (*c.planeText) {
            EXPECT_EQ(testing::plainText(state.planeText), c.planeText);
        }
        EXPECT_EQ(state.stopCount, c.stopCount);
        EXPECT_EQ(state.fieldTexts[0], c.fields[0]);
        EXPECT_EQ(state.fieldTexts[2], c.fields[2]);
        EXPECT_FALSE(state.highlight.section.empty());
        EXPECT_FALSE(state.highlight.outline.empty());
        const SectionView heard = explorerSectionView(drawing, state, ',');
        EXPECT_EQ(heard.equation, state.equation); // the sound hears the section shown
        const std::vector<std::int16_t> samples = sectionSound(heard).samples;
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](auto s) { return s != 0; }));
        ASSERT_FALSE(view.announcements.empty());
        EXPECT_EQ(
            view.announcements.back().rfind(state.planeText + ": " + state.equation.front(), 0),
            0u);

        const struct {
            ExplorerKey key;
            bool shift;
        } keys[] = {{ExplorerKey::Home, false},
                    {ExplorerKey::End, false},
                    {ExplorerKey::Left, false},
                    {ExplorerKey::Left, true}};
        EXPECT_EQ(explorer.press(ExplorerKey::Home, false), !c.stops.empty());
        for (std::size_t k = 0; k < c.stops.size(); ++k) {
            explorer.press(keys[k].key, keys[k].shift);
            EXPECT_NEAR(view.shown->at, c.stops[k], 1e-12 * (1 + std::abs(c.stops[k]))) << k;
            EXPECT_EQ(view.shown->valueText, editableNumber(view.shown->at, ','));
            EXPECT_EQ(explorerSectionView(drawing, *view.shown, ',').equation,
                      view.shown->equation);
        }
    }

    // The slider at φ = 90°: the plane x = x0.
    explorer.chooseFamily(ExplorerFamily::Vertical);
    explorer.moveToStop(90);
    EXPECT_EQ(testing::plainText(view.shown->planeText), "φ = 90°, x = 1");
    EXPECT_EQ(view.shown->general->kind(), ConicKind::Parabola);

    // The sweep moves D over the range in five seconds one way.
    explorer.chooseFamily(ExplorerFamily::Plane);
    explorer.press(ExplorerKey::Home, false);
    explorer.play(10);
    explorer.tick(12.5);
    EXPECT_NEAR(view.shown->at, (dRange.from + dRange.to) / 2, 1e-12 * (dRange.to - dRange.from));
    EXPECT_EQ(view.shown->general->plane.D, view.shown->at);
}

TEST_F(SectionExplorerTest, TheFieldsOfAPlaneAtAnAngleTakeNumbersAndTellOfOthers) {
    openShown();
    explorer.chooseFamily(ExplorerFamily::Plane);
    explorer.enterFields({"0", "0", "1"});
    explorer.enterValue("2,5");
    EXPECT_EQ(testing::plainText(view.shown->planeText), "z = 2,5");
    EXPECT_EQ(view.shown->general->kind(), ConicKind::Hyperbola);
    EXPECT_EQ(view.shown->fieldTexts, (std::array<std::string, 3>{"0", "0", "1"}));

    explorer.chooseFamily(ExplorerFamily::Tangent);
    explorer.enterFields({"2", "−1,5"});
    EXPECT_EQ(view.shown->fieldTexts, (std::array<std::string, 3>{"2", "-1,5", ""}));
    ASSERT_TRUE(view.shown->general->tangent);
    EXPECT_EQ(testing::plainText(view.shown->equation.front()),
              "касательная в точке (2; −1,5; 0,638889)");

    explorer.chooseFamily(ExplorerFamily::Vertical);
    explorer.enterValue("30");
    EXPECT_EQ(view.shown->at, 30);
    EXPECT_EQ(view.shown->stop, 30);
    EXPECT_EQ(view.shown->general->plane.A, 0.5);

    const struct {
        ExplorerFamily family;
        std::vector<std::string> fields; // or the value field's text, alone
        std::string message;
    } rejected[] = {
        {ExplorerFamily::Plane,
         {"0", "0", "0"},
         "Плоскость не задана: A, B и C не могут быть все равны 0."},
        {ExplorerFamily::Plane, {"1", "x", "1"}, "B: «x» — не число. Введите число, например 0,5."},
        {ExplorerFamily::Plane, {"1", "1", ""}, "C: Введите число, например 0,5."},
        {ExplorerFamily::Plane, {"1e400", "1", "1"}, "A: «1e400» — слишком большое число."},
        {ExplorerFamily::Plane,
         {"1e308", "1e308", "1e308"},
         "Эту плоскость не вычислить: её числа выходят за пределы чисел компьютера."},
        {ExplorerFamily::Plane, {"1e309"}, "«1e309» — слишком большое число."},
        {ExplorerFamily::Tangent,
         {"40", "0"},
         "Точка (40; 0) лежит вне нарисованной части поверхности: выберите точку на ней."},
        {ExplorerFamily::Tangent, {"1", "y"}, "y: «y» — не число. Введите число, например 0,5."},
        {ExplorerFamily::Vertical,
         {"полпути"},
         "«полпути» — не число. Введите число, например 0,5."},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.message);
        explorer.chooseFamily(r.family);
        const ExplorerState before = *view.shown;
        view.log.clear();
        if (r.fields.size() == 1)
            explorer.enterValue(r.fields.front());
        else
            explorer.enterFields(r.fields);
        EXPECT_EQ(view.log, std::vector<std::string>{"message " + r.message});
        EXPECT_EQ(view.shown->at, before.at);
        EXPECT_EQ(view.shown->fieldTexts, before.fieldTexts);
        EXPECT_EQ(view.shown->equation, before.equation);
    }
}

// With a = b the vertical plane at 45° holds a straight line of the surface, exactly.
TEST_F(SectionExplorerTest, AVerticalPlaneAlongARulingCutsThatLine) {
    drawing = {plotParameters(), ViewFrame::from(plotParameters()), {}};
    openShown();
    explorer.chooseFamily(ExplorerFamily::Vertical);
    for (const char* angle : {"45", "135"}) {
        explorer.enterValue(angle);
        EXPECT_EQ(view.shown->general->kind(), ConicKind::Line) << angle;
    }
    explorer.enterValue("44");
    EXPECT_EQ(view.shown->general->kind(), ConicKind::Parabola);
}

// A double-click on a curve of the picture picks the point of the surface under it: the
// tangent plane's point lands back on that pixel, and lies in the curve's plane.
TEST_F(SectionExplorerTest, ADoubleClickOnTheSurfacePicksTheTangentPlanesPoint) {
    TestWindow window;
    GRAFIC(window, ',');
    const PlotSurface& surface = *window.raster;
    const Drawing& drawn = *surface.drawing;
    explorer.pictureShown(drawn);
    explorer.open();
    EXPECT_FALSE(explorer.pickPoint(surface, 250, 250)); // another family: not the explorer's
    explorer.chooseFamily(ExplorerFamily::Tangent);
    const Saddle saddle = Saddle::of(drawn.parameters);
    const std::unique_ptr<PictureMap> map = pictureMapOf(drawn);
    for (const Curve curve :
         {Curve{Family::XSection, 3}, Curve{Family::Parabola, 1}, Curve{Family::LevelBelow, 5}}) {
        SCOPED_TRACE(static_cast<int>(curve.family));
        const PlaneSection section = *sectionOf(curve, drawn);
        const std::vector<Pixel> pixels = testing::pixelsOfCurve(surface, curve);
        ASSERT_FALSE(pixels.empty());
        const Pixel pixel = pixels[pixels.size() / 3];
        ASSERT_EQ(curveNear(surface, int(pixel.column), int(pixel.row)), curve);
        ASSERT_TRUE(explorer.pickPoint(surface, int(pixel.column), int(pixel.row)));
        const SpaceVector point = std::get<ConicLinePair>(view.shown->general->conic).centreInSpace;
        const std::array<double, 3> fromSaddle{point.x - saddle.X0, point.y - saddle.Y0,
                                               point.z - saddle.Z0};
        EXPECT_NEAR(fromSaddle[static_cast<std::size_t>(section.plane)], section.at, 0.02);
        const VectorPoint placed = map->place({fromSaddle[0], fromSaddle[1], fromSaddle[2]});
        EXPECT_NEAR(placed.x, pixel.column + 0.5, 1.5);
        EXPECT_NEAR(placed.y, pixel.row + 0.5, 1.5);
    }
    EXPECT_FALSE(explorer.pickPoint(surface, 0, 499)); // no curve near
}

} // namespace
} // namespace saddleplot
