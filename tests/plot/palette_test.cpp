// The colour-blind palette against simulated colour vision: Machado, Oliveira and Fernandes
// (2009) at full severity, applied to linear sRGB, and CIEDE2000 distances in CIELAB (D65);
// and against the contrast ratios of WCAG 2.
#include "drawing_passes.h"
#include "palette.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace saddleplot {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

// A simulation is a 3x3 matrix that acts on linear RGB, each row giving one output channel. Normal
// vision carries no matrix rather than the identity, so its colours skip the multiplication and
// the clamping in seen().
struct Vision {
    const char* name;
    std::optional<Matrix> simulation; // none: normal vision
};

const Vision kVisions[] = {
    {"normal vision", std::nullopt},
    {"protanopia", Matrix{{{0.152286, 1.052583, -0.204868},
                           {0.114503, 0.786281, 0.099216},
                           {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", Matrix{{{0.367322, 0.860646, -0.227968},
                             {0.280085, 0.672501, 0.047413},
                             {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", Matrix{{{1.255528, -0.076749, -0.178779},
                           {-0.078411, 0.930809, 0.147602},
                           {0.004733, 0.691367, 0.303900}}}},
};

// Undoes the sRGB transfer curve for one channel scaled to 0..1. Near black the curve is a
// straight line: a byte of 10 is 0.0392 and gives 0.0392 / 12.92 = 0.0030, while a byte of 11 is
// 0.0431 and already takes the power branch.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour as the vision sees it, in CIELAB.
Lab seen(Rgb colour, const Vision& vision) {
    // Red sits in the high byte of the colour and blue in the low one, so 0x0072B2 splits into 0,
    // 114 and 178. The channels must be made linear before either matrix is applied, since both
    // are defined for light intensities and not for encoded bytes.
    std::array<double, 3> rgb{linear(((colour >> 16) & 0xFF) / 255.0),
                              linear(((colour >> 8) & 0xFF) / 255.0),
                              linear((colour & 0xFF) / 255.0)};
    if (vision.simulation) {
        std::array<double, 3> simulated{};
        // The product is gathered in a separate array because every row needs all three original
        // channels; writing into rgb directly would feed changed values to the later rows.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                simulated[i] += (*vision.simulation)[i][j] * rgb[j];
            // The matrices have negative entries and some above 1, so a saturated colour can leave
            // the displayable range. Under protanopia 0x00FF00 becomes (1.053, 0.786, -0.048) and
            // is clamped to (1, 0.786, 0).
            simulated[i] = std::clamp(simulated[i], 0.0, 1.0);
        }
        rgb = simulated;
    }
    // Linear sRGB to CIE XYZ. The rows sum to 0.95047, 1 and 1.08883, the white point that X, Y
    // and Z are divided by below, so full white comes out as L* = 100 with a* and b* at zero, up
    // to rounding.
    const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // The cube root of CIELAB, replaced by a straight line near zero where its slope would grow
    // without bound. The two branches meet at t = 216/24389, where both give 6/29. For t = 0 the
    // line gives 16/116, which makes L* exactly the 0 that black needs.
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The formula states its constants and hue angles in degrees while the standard trigonometric
// functions work in radians, so every angle below crosses through this pair of helpers.
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// CIEDE2000, as Sharma, Wu and Dalal give it (see kCiede2000Pairs).
double deltaE2000(const Lab& one, const Lab& two) {
    const auto [L1, a1, b1] = one;
    const auto [L2, a2, b2] = two;
    const double meanC = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    // G stretches a* for colours of low chroma and fades out for strong ones. At a mean chroma
    // near 0 it is 0.5, at 25 it is 0.5 * (1 - sqrt(0.5)) = 0.146, and far above that it tends to
    // 0. It comes from the mean of both chromas, so both colours are stretched alike.
    const double G =
        0.5 * (1 - std::sqrt(std::pow(meanC, 7) / (std::pow(meanC, 7) + std::pow(25, 7))));
    const double a1p = (1 + G) * a1, a2p = (1 + G) * a2;
    const double C1p = std::hypot(a1p, b1), C2p = std::hypot(a2p, b2);
    // Takes b before a, as atan2 does. Adding 360 and reducing brings the angle from -180..180
    // into 0..360, so -90 becomes 270. A colour without chroma has no hue and gets 0, a value the
    // mean hue below relies on.
    const auto hue = [](double b, double a) {
        return a == 0 && b == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360);
    };
    const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
    double dhp = 0;
    // When either colour is grey the hue difference stays 0. Otherwise it is taken the short way
    // round the circle: from hue 350 to hue 10 the plain difference is -340, which becomes 20.
    if (C1p * C2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180)
            dhp -= 360;
        else if (dhp < -180)
            dhp += 360;
    }
    const double dLp = L2 - L1, dCp = C2p - C1p;
    // Turns the angle into a length comparable with the chroma difference: the chord between the
    // two hues on a circle whose radius is the geometric mean of the chromas. Two opposite hues of
    // chroma 10 are 20 apart.
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dhp / 2));
    const double meanL = (L1 + L2) / 2, meanCp = (C1p + C2p) / 2;
    // The plain sum is the right mean hue when one colour is grey: the grey adds 0, so the hue of
    // the other colour remains.
    double meanH = h1p + h2p;
    // The mean has to lie on the shorter arc between the hues. For 340 and 10 the sum is 350, so
    // 360 is added and the mean is 355; for 350 and 20 the sum is 370, so 360 is taken off and the
    // mean is 5. Plain halving would land on the opposite side.
    if (C1p * C2p != 0) {
        if (std::fabs(h1p - h2p) <= 180)
            meanH = (h1p + h2p) / 2;
        else
            meanH = h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2;
    }
    const double T = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    // A bell around hue 275, 30 degrees at its top and 30/e, about 11, at 25 degrees to either
    // side. It confines the rotation term RT to the blues.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double RC = 2 * std::sqrt(std::pow(meanCp, 7) / (std::pow(meanCp, 7) + std::pow(25, 7)));
    // SL is smallest, exactly 1, at a mean lightness of 50 and grows towards both ends, to about
    // 1.75 at 100. The same step in L* therefore counts for less between two very light or two
    // very dark colours.
    const double SL = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double SC = 1 + 0.045 * meanCp, SH = 1 + 0.015 * meanCp * T;
    // Never positive, since the doubled angle stays within 0..60 degrees and RC is not negative.
    // The cross term it scales lowers the result when the chroma and hue differences share a sign
    // and raises it when they oppose.
    const double RT = -std::sin(radians(2 * dTheta)) * RC;
    return std::sqrt(std::pow(dLp / SL, 2) + std::pow(dCp / SC, 2) + std::pow(dHp / SH, 2) +
                     RT * (dCp / SC) * (dHp / SH));
}

// WCAG 2: (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter one above.
double contrastRatio(Rgb one, Rgb two) {
    // Relative luminance weighs the linear channels, so black gives 0 and white gives 1.
    const auto luminance = [](Rgb colour) {
        return 0.2126 * linear(((colour >> 16) & 0xFF) / 255.0) +
               0.7152 * linear(((colour >> 8) & 0xFF) / 255.0) +
               0.0722 * linear((colour & 0xFF) / 255.0);
    };
    const double first = luminance(one), second = luminance(two);
    // Taking the larger luminance as numerator makes the ratio independent of the argument order.
    // It runs from 1 for equal luminances to 1.05 / 0.05 = 21 for white against black.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Both colours pass through the same vision before they are compared, so the result is the
// difference one observer would notice.
double distance(Rgb one, Rgb two, const Vision& vision) {
    return deltaE2000(seen(one, vision), seen(two, vision));
}

// The smallest distance between two families, or a family and the background, under any of
// the visions.
double worstDistance(const Palette& palette, Rgb background) {
    const Rgb families[] = {palette.xSections,    palette.saddleLines, palette.levels,
                            palette.parabola,     palette.axes,        palette.rulingsFirst,
                            palette.rulingsSecond};
    // Starts far above any difference that colours can have, so the first comparison replaces it.
    double worst = 1e9;
    for (const Vision& vision : kVisions) {
        // Each family meets the background once and each later family once: 7 + 21 = 28 distances
        // for every vision. One close pair under one vision is enough to pull the result down, and
        // the result does not tell which pair it was.
        for (std::size_t i = 0; i < std::size(families); ++i) {
            worst = std::min(worst, distance(families[i], background, vision));
            for (std::size_t j = i + 1; j < std::size(families); ++j)
                worst = std::min(worst, distance(families[i], families[j], vision));
        }
    }
    return worst;
}

constexpr Rgb kWindowBackgrounds[] = {0xEFEFEF, 0xF0F0F0, 0xD4D0C8}; // button faces
// Serves as a bound in both directions: the colour-blind palette has to reach it everywhere, and
// the standard one has to fall short of it somewhere.
constexpr double kApart = 15; // CIEDE2000: plainly different colours
// WCAG 2: what text asks on the black raster, and what graphics ask on the window's grey.
constexpr double kContrastOnBlack = 4.5;
constexpr double kContrastOnGrey = 3;

struct NamedColour {
    const char* family;
    Rgb colour;
};

// Pairs each colour with a name for failure messages. It covers the same seven palette members as
// the array in worstDistance(), so a new family has to be entered in both places to be checked
// fully.
std::vector<NamedColour> familiesOf(const Palette& palette) {
    return {{"sections across Ox", palette.xSections},
            {"lines of z = z0", palette.saddleLines},
            {"levels", palette.levels},
            {"parabola", palette.parabola},
            {"axes", palette.axes},
            {"straight lines of the first family", palette.rulingsFirst},
            {"straight lines of the second family", palette.rulingsSecond}};
}

// The test pairs published with the formula's implementation notes: G. Sharma, W. Wu and
// E. N. Dalal, "The CIEDE2000 color-difference formula: implementation notes, supplementary test
// data, and mathematical observations", Color Research and Application 30(1), 2005, pp. 21-30,
// Table 1 (L*, a*, b* of each colour, and the difference to four decimals). They are chosen to
// catch the ways an implementation goes wrong: the hue's quadrant, the mean hue across 0/360
// degrees, colours without chroma, and the rotation term near a hue of 275 degrees.
struct Ciede2000Pair {
    Lab one, two;
    double difference;
};
constexpr Ciede2000Pair kCiede2000Pairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(Palette, TheColourDifferenceMatchesThePublishedTestPairs) {
    for (std::size_t k = 0; k < std::size(kCiede2000Pairs); ++k) {
        const Ciede2000Pair& pair = kCiede2000Pairs[k];
        // Half a unit of the fourth decimal, the precision of the published figures. The swapped
        // call must agree because exchanging the colours flips the signs of the lightness, chroma
        // and hue differences together, and the formula uses only their squares and one product of
        // two of them.
        EXPECT_NEAR(deltaE2000(pair.one, pair.two), pair.difference, 0.00005) << "pair " << k + 1;
        EXPECT_NEAR(deltaE2000(pair.two, pair.one), pair.difference, 0.00005) << "pair " << k + 1;
    }
}

// Red against green and aqua against white are plainly different colours that a protanope
// hardly tells apart: the simulation must say so.
TEST(Palette, TheSimulationReproducesTheKnownConfusionsOfTheStandardColours) {
    const Vision &normal = kVisions[0], &protanopia = kVisions[1];
    for (const auto& [one, two] :
         {std::pair{colors::kRed, colors::kGreen}, std::pair{colors::kAqua, colors::kWhite}}) {
        // Inside this loop seen is the distance under normal vision and hides the function of that
        // name.
        const double seen = distance(one, two, normal), confused = distance(one, two, protanopia);
        EXPECT_GT(seen, kApart) << std::hex << one << " " << two;
        EXPECT_LT(confused, kApart) << std::hex << one << " " << two;
        // Demands a real collapse and not a slip across the threshold: a fall from 16 to 14 would
        // satisfy the two checks above but fail here, where 14 is compared with 5.33.
        EXPECT_LT(confused, seen / 3) << std::hex << one << " " << two;
    }
    // A counter-check of the measure itself: the standard palette must fail the bound that the
    // colour-blind one is held to, which shows that worstDistance() can reject a palette.
    EXPECT_LT(worstDistance(paletteFor(PaletteChoice::Standard, false), colors::kBlack), kApart);
}

// Anchors the ratio at its upper end, where 1.05 / 0.05 gives 21 in either argument order, and at
// two measured colours in between.
TEST(Palette, TheContrastRatioReproducesKnownRatios) {
    EXPECT_DOUBLE_EQ(contrastRatio(colors::kWhite, colors::kBlack), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(colors::kBlack, colors::kWhite), 21);
    // the Okabe-Ito blue that got lost on black, and its sky blue on the window's grey
    EXPECT_NEAR(contrastRatio(0x0072B2, colors::kBlack), 4.05, 0.005);
    // Both Okabe-Ito colours miss the bounds used below: 4.05 is under the 4.5 asked on black, and
    // 2.01 is under the 3 asked on grey.
    EXPECT_NEAR(contrastRatio(0x56B4E9, 0xEFEFEF), 2.01, 0.005);
}

TEST(Palette, ColourBlindColoursStayApartUnderEveryVisionOnBlack) {
    EXPECT_GE(worstDistance(paletteFor(PaletteChoice::ColourBlind, false), colors::kBlack), kApart);
}

// The palette is requested in its inverted variant once and then measured against each of the
// window greys, since the colours are fixed while the background depends on the system's look.
TEST(Palette, ColourBlindColoursStayApartUnderEveryVisionOnTheWindowsBackground) {
    const Palette palette = paletteFor(PaletteChoice::ColourBlind, true);
    for (Rgb background : kWindowBackgrounds)
        EXPECT_GE(worstDistance(palette, background), kApart) << std::hex << background;
    // black is what "inv" makes see-through: no family may be drawn in it
    for (const NamedColour& family : familiesOf(palette))
        EXPECT_NE(family.colour, colors::kBlack) << family.family;
}

// Complements the distance tests: contrast depends on luminance alone and is measured for normal
// vision, so two colours may differ plainly in hue and still fail here.
TEST(Palette, EveryColourBlindColourStandsOutFromItsBackground) {
    for (const NamedColour& family : familiesOf(paletteFor(PaletteChoice::ColourBlind, false)))
        EXPECT_GE(contrastRatio(family.colour, colors::kBlack), kContrastOnBlack) << family.family;
    // For a colour darker than the greys the darkest background, 0xD4D0C8, leaves the least
    // contrast, so trying only the lightest would be too lenient.
    for (const NamedColour& family : familiesOf(paletteFor(PaletteChoice::ColourBlind, true))) {
        for (Rgb background : kWindowBackgrounds)
            EXPECT_GE(contrastRatio(family.colour, background), kContrastOnGrey)
                << family.family << " on " << std::hex << background;
    }
}

// The lines of z = z0 are what a lesson on ruled surfaces is about: of the surface's curves
// they stand out most, on either background; only the axes may outdo them.
TEST(Palette, TheLinesOfTheSaddleLevelAreTheMostVisibleCurvesOfTheSurface) {
    for (bool inverted : {false, true}) {
        const Palette palette = paletteFor(PaletteChoice::ColourBlind, inverted);
        // On black there is one ratio; for the inverted palette the colour is judged by its worst
        // grey. Each curve is thus compared at its own minimum, and the lines of z = z0 must win
        // strictly.
        const auto contrast = [&](Rgb colour) {
            if (!inverted)
                return contrastRatio(colour, colors::kBlack);
            double worst = contrastRatio(colour, kWindowBackgrounds[0]);
            for (Rgb background : kWindowBackgrounds)
                worst = std::min(worst, contrastRatio(colour, background));
            return worst;
        };
        for (Rgb other : {palette.xSections, palette.levels, palette.parabola, palette.rulingsFirst,
                          palette.rulingsSecond})
            EXPECT_GT(contrast(palette.saddleLines), contrast(other))
                << (inverted ? "inv, " : "black, ") << std::hex << other;
    }
}

TEST(Palette, ThePaletteChangesColoursNeverPlaces) {
    const PlotParameters p = testing::plotParameters();
    const ViewFrame frame = ViewFrame::from(p);
    testing::BoxText boxText;
    for (bool transparentBackground : {false, true}) {
        SCOPED_TRACE(transparentBackground ? "inv" : "black background");
        // New surfaces for each background, so that no curve codes or colours remain from the
        // previous round.
        PlotSurface standard(boxText), colourBlind(boxText);
        // The two calls differ in the palette choice alone, so any difference in the curve codes
        // can only come from the palette.
        paintPasses<double>(standard, p, frame,
                            {true, true, transparentBackground, PaletteChoice::Standard, 4});
        paintPasses<double>(colourBlind, p, frame,
                            {true, true, transparentBackground, PaletteChoice::ColourBlind, 4});
        // the same pixels, painted last by the same curves
        ASSERT_EQ(standard.curveCodes(), colourBlind.curveCodes());
        // in their family's colour; an axis's letter box keeps its white and black
        const Palette palette = paletteFor(PaletteChoice::ColourBlind, transparentBackground);
        // The axes are left out because their pixels are counted separately. at() throws for a
        // family missing here, so an unlisted one fails the test instead of slipping through. The
        // levels on both sides of the saddle share one colour.
        const std::map<Family, Rgb> colourOf{{Family::XSection, palette.xSections},
                                             {Family::Z0Line, palette.saddleLines},
                                             {Family::LevelBelow, palette.levels},
                                             {Family::LevelAbove, palette.levels},
                                             {Family::Parabola, palette.parabola},
                                             {Family::RulingFirst, palette.rulingsFirst},
                                             {Family::RulingSecond, palette.rulingsSecond}};
        int axisPixels = 0;
        for (int row = 0; row < kPlotSize; ++row) {
            for (int column = 0; column < kPlotSize; ++column) {
                const auto curve = colourBlind.curveAt(column, row);
                const Rgb colour = colourBlind.pixel(column, row);
                // A pixel no curve has touched is black in both rounds, the inverted one included.
                if (!curve) {
                    ASSERT_EQ(colour, colors::kBlack);
                } else if (curve->family == Family::Axis) {
                    // Counted instead of asserted, because pixels of the letter boxes also belong
                    // to the axis family but are white or black. The comparison adds 1 or 0.
                    axisPixels += colour == palette.axes;
                } else {
                    ASSERT_EQ(colour, colourOf.at(curve->family)) << column << ", " << row;
                }
            }
        }
        // Without this lower bound the test would pass even if no axis pixel had the palette's
        // axis colour.
        EXPECT_GT(axisPixels, 300);
    }
}

} // namespace
} // namespace saddleplot
