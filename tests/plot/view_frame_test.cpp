// The view frame's constants and pixel mapping against the worked examples, and its
// overflow and invalid-operation errors at extreme inputs.
#include "plot_errors.h"
#include "plot_parameters.h"
#include "test_parameters.h"
#include "view_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace saddleplot {
namespace {

using testing::plotParameters;

TEST(ViewFrame, DefaultsGiveTheWorkedConstantsAndPixels) {
    const ViewFrame f = ViewFrame::from(plotParameters(1, 1, 1, -1));
    EXPECT_EQ(f.H, 1);
    EXPECT_EQ(f.V, std::sqrt(2.0));
    // H, V and R are compared exactly. LX, LZ and M inherit the rounding of the square root in V,
    // so a few units in the last place are allowed.
    EXPECT_DOUBLE_EQ(f.LX, 3);
    EXPECT_EQ(f.R, 1.03125);
    EXPECT_DOUBLE_EQ(f.LZ, 2.53125);
    EXPECT_DOUBLE_EQ(f.M, 160);

    // At 160 pixels a unit, x moves a point right, z moves it up, and y moves it left and down by
    // 56.57 pixels each. The near corner of z = 0 falls at 250 + 160 - 56.57 = 353.43 and 175 +
    // 56.57 = 231.57, which round to (353, 232).
    const struct {
        const char* name;
        double x, y, z;
        std::int64_t column, row;
    } points[] = {
        {"saddle point", 0, 0, 0, 250, 175},
        {"top of the parabola", 1, 0, 1, 410, 15},
        {"near corner of z = 0", 1, 1, 0, 353, 232},
        {"far corner of z = 0", -1, -1, 0, 147, 118},
        {"right corner of the lower plane", 1, -std::sqrt(2.0), -1, 490, 255},
        {"left corner of the lower plane", -1, std::sqrt(2.0), -1, 10, 415},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.name);
        const Pixel pixel = f.pixel(point.x, point.y, point.z);
        EXPECT_EQ(pixel.column, point.column);
        EXPECT_EQ(pixel.row, point.row);
    }
}

// M is 480 pixels over the larger of LX and LZ: the default frame gets 480 / 3 = 160 from LX,
// while both cases here divide by LZ. That is why their lowest corner reaches row 490, where the
// default one stops at 415.
TEST(ViewFrame, TheLargerExtentSetsTheScale) {
    const struct {
        const char* name;
        PlotParameters p;
        double LX, LZ, M;
    } cases[] = {
        {"wide strip: LZ decides", plotParameters(1, 1, 10, -1), 27.106, 104.584, 4.5896},
        {"large b", plotParameters(1, 20, 1, -1), 22, 24.5, 480 / 24.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ViewFrame f = ViewFrame::from(c.p);
        EXPECT_NEAR(f.LX, c.LX, 1e-3);
        EXPECT_NEAR(f.LZ, c.LZ, 1e-3);
        EXPECT_NEAR(f.M, c.M, 1e-4);
        // the corner (P, V, Q) lands on the bottom row
        EXPECT_EQ(f.pixel(c.p.P, f.V, c.p.Q).row, 490);
    }
    // The values of R fit 1 + b²/32 when P = A = 1: 1.03125 for b = 1 and 1 + 400/32 = 13.5 for b
    // = 20.
    EXPECT_DOUBLE_EQ(ViewFrame::from(plotParameters(1, 20, 1, -1)).R, 13.5);
}

// Each case lies just past a limit or far beyond it: 1.4e154 squared is 1.96e308, above the
// largest double, about 1.798e308, and 480 over an extent near 1e-320 is far above it. The limit
// for B is higher than that for P/A because its square is divided by 32, so an overflow of the
// bare square must not be reported.
TEST(ViewFrame, ConstantsBeyondTheDoubleRangeOverflow) {
    const struct {
        const char* name;
        PlotParameters p;
    } cases[] = {
        {"H overflows for P/A above 1.34e154", plotParameters(1, 1, 1.4e154, -1)},
        {"R overflows for B above 7.58e154", plotParameters(1, 7.6e154, 1, -1)},
        {"M overflows for tiny extents", plotParameters(1, 1e-320, 1e-320, -1e-320)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ViewFrame::from(c.p), FloatingPointOverflow);
    }
}

// Underflow is not an error: in the last case P/A is 1e-616, which a double can hold only as zero.
// In the first, P squared alone would overflow, but the ratio P/A is 1.
TEST(ViewFrame, ExtremeButRepresentableInputsStayFinite) {
    const PlotParameters cases[] = {
        plotParameters(1e200, 1, 1e200, -1), plotParameters(1e-300, 1e-300, 1e-300, -1e-300),
        plotParameters(1, 1e-300, 1e150, -1e300), plotParameters(1e308, 1e-308, 1e-308, -1e308)};
    for (const PlotParameters& p : cases) {
        const ViewFrame f = ViewFrame::from(p);
        for (double constant : {f.H, f.V, f.LX, f.R, f.LZ, f.M})
            EXPECT_TRUE(std::isfinite(constant));
    }
}

// The range is lopsided: -2^63 fits, 2^63 does not, and 2^63 - 1024 is the largest double below
// it. Near 2^51 doubles are half a unit apart, so ties still occur there.
TEST(RoundToInt64, RoundsHalvesToEvenAndRejectsWhatDoesNotFit) {
    const struct {
        WideDouble value;
        std::int64_t rounded;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {-0.5, 0},
                 {-1.5, -2},
                 {2.4999, 2},
                 {0x1p52 + 1, 0x10000000000001},
                 {0x1p51 + 0.5, 0x8000000000000},
                 {0x1p51 + 1.5, 0x8000000000002},
                 {-0x1p63, INT64_MIN},
                 {0x1p63 - 1024, INT64_MAX - 1023}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt64(c.value), c.rounded) << c.value.stored();
    for (WideDouble beyond :
         {WideDouble(0x1p63), WideDouble(-0x1p63) - WideDouble(4096), WideDouble(1e20),
          WideDouble::fromParts(1, 4000), WideDouble::fromParts(-1.5, 100000)})
        EXPECT_THROW(roundToInt64(beyond), InvalidFloatingPointOperation);
}

// The wide result is the reference, its own values being fixed by the test above. The last value
// is the largest double below 0.5: adding 0.5 and taking the floor would give 1, not 0.
TEST(RoundToInt64, ThePlainPathRoundsHalvesToEvenToo) {
    for (double value : {0.5, 1.5, 2.5, -0.5, -2.5, 249.5, 250.5, -249.5, 0.49999999999999994})
        EXPECT_EQ(roundToInt64(value), roundToInt64(WideDouble(value))) << value;
}

} // namespace
} // namespace saddleplot
