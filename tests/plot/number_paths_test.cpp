// The plain double path is a shortcut, never a second arithmetic: wherever the drawing takes
// it, the wide numbers paint the very same picture.
#include "drawing_passes.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

using testing::plotParameters;

struct Inputs {
    std::string name;
    PlotParameters p;
    DrawingOptions options;
};

// The defaults, the worked examples and a few dozen inputs a class might type: coefficients
// from a hundredth to a hundred, saddle points anywhere near, any counts, every option.
std::vector<Inputs> ordinaryInputs() {
    std::vector<Inputs> inputs{
        {"defaults", plotParameters(1, 1, 1, -1), {}},
        {"wide strip", plotParameters(1, 1, 10, -1), {}},
        {"large b", plotParameters(1, 20, 1, -1), {}},
        {"defaults with axes and inv", plotParameters(1, 1, 1, -1), {true, true, true}},
        {"smallest counts", plotParameters(1, 1, 1, -1, 1, 1), {}},
        {"largest counts", plotParameters(2, 1.5, 3, -4, 500, 500), {true, false, false}},
    };
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> exponent(-2, 2), offset(-5, 5);
    std::uniform_int_distribution<std::int32_t> count(1, 60);
    const auto magnitude = [&] { return std::pow(10.0, exponent(random)); };
    for (int i = 0; i < 30; ++i) {
        PlotParameters p = plotParameters(magnitude(), magnitude(), magnitude(), -magnitude(),
                                          count(random), count(random));
        p.X0 = offset(random);
        p.Y0 = offset(random);
        p.Z0 = offset(random);
        inputs.push_back({"random " + std::to_string(i), p, {i % 2 == 0, i % 3 != 0, i % 5 == 0}});
    }
    return inputs;
}

TEST(NumberPaths, OrdinaryInputsTakeThePlainPathAndPaintWhatTheWideNumbersPaint) {
    testing::BoxText boxText;
    for (const Inputs& input : ordinaryInputs()) {
        SCOPED_TRACE(input.name);
        const ViewFrame frame = ViewFrame::from(input.p);
        EXPECT_TRUE(fitsPlainDouble(input.p, frame));
        PlotSurface plain(boxText), wide(boxText);
        paintPasses<double>(plain, input.p, frame, input.options);
        paintPasses<WideDouble>(wide, input.p, frame, input.options);
        EXPECT_EQ(plain.pixels(), wide.pixels());
    }
}

TEST(NumberPaths, ValuesFarFromOneTakeTheWidePath) {
    const struct {
        const char* name;
        PlotParameters p;
    } cases[] = {
        {"huge a and p", plotParameters(1e200, 1, 1e200, -1)},
        {"tiny everything", plotParameters(1e-300, 1e-300, 1e-300, -1e-300)},
        {"subnormal p", plotParameters(1, 1, 1e-320, -1)},
        {"deep q", plotParameters(1, 1, 1, -1e40)},
        {"tiny b", plotParameters(1, 1e-40, 1, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fitsPlainDouble(c.p, ViewFrame::from(c.p)));
    }
}

} // namespace
} // namespace saddleplot
