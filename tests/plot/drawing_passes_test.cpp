// The six passes traced pixel by pixel: the known counts and worked pixels of the default
// picture on both number types, and the lines and axes drawn on the wide numbers.
#include "drawing_passes.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace saddleplot {

// Failed comparisons show pixels as (column, row).
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "(" << pixel.column << ", " << pixel.row << ")";
}

namespace {

// Records every operation a pass performs, without a raster.
struct TraceCanvas {
    struct Line {
        Pixel from, to;
        Rgb color;
    };
    std::vector<std::pair<Pixel, Rgb>> pixels;
    std::vector<Line> lines;
    std::vector<std::pair<Pixel, std::string>> texts;
    std::vector<Curve> curves; // in the order they began
    SurfacePen Pen;
    Pixel position{0, 0};

    void SetPixel(std::int64_t column, std::int64_t row, Rgb color) {
        pixels.push_back({{column, row}, color});
    }
    void MoveTo(std::int64_t column, std::int64_t row) { position = {column, row}; }
    void beginCurve(Curve curve) { curves.push_back(curve); }
    void LineTo(std::int64_t column, std::int64_t row) {
        lines.push_back({position, {column, row}, Pen.Color});
        position = {column, row};
    }
    void TextOut(std::int64_t column, std::int64_t row, std::string_view text) {
        texts.push_back({{column, row}, std::string(text)});
    }
};

// The worked facts of the default picture hold on both number types.
template <class N> class DefaultPicture : public ::testing::Test {
protected:
    PlotParameters p = testing::plotParameters();
    ViewFrame frame = ViewFrame::from(p);
    TraceCanvas canvas;
};
using NumberTypes = ::testing::Types<double, WideDouble>;
TYPED_TEST_SUITE(DefaultPicture, NumberTypes);

// The lines of z = z0 and the axes are drawn on the wide numbers whatever the sample passes
// run on: their facts are checked once.
class DefaultLines : public ::testing::Test {
protected:
    PlotParameters p = testing::plotParameters();
    ViewFrame frame = ViewFrame::from(p);
    TraceCanvas canvas;
};

TYPED_TEST(DefaultPicture, EachPassPaintsItsKnownNumberOfPixels) {
    passes::sectionsAcrossOx<TypeParam>(this->canvas, this->p, this->frame, colors::kRed);
    EXPECT_EQ(this->canvas.pixels.size(), 82'020u);
    this->canvas.pixels.clear();
    passes::levelsBelowSaddle<TypeParam>(this->canvas, this->p, this->frame, colors::kGreen);
    EXPECT_EQ(this->canvas.pixels.size(), 80'000u);
    this->canvas.pixels.clear();
    passes::levelsAboveSaddle<TypeParam>(this->canvas, this->p, this->frame, colors::kGreen);
    EXPECT_EQ(this->canvas.pixels.size(), 24'880u);
    this->canvas.pixels.clear();
    passes::parabolaOfSaddlePlane<TypeParam>(this->canvas, this->p, this->frame, colors::kAqua);
    EXPECT_EQ(this->canvas.pixels.size(), 2'000u);
}

TYPED_TEST(DefaultPicture, RedSectionsGet2000Or2001SamplesAndStartAtTheLowerPlane) {
    passes::sectionsAcrossOx<TypeParam>(this->canvas, this->p, this->frame, colors::kRed);
    // Samples of one section lie a fraction of a pixel apart; a new section jumps across.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < this->canvas.pixels.size(); ++i) {
        const Pixel a = this->canvas.pixels[i - 1].first, b = this->canvas.pixels[i].first;
        if (std::abs(a.column - b.column) > 10 || std::abs(a.row - b.row) > 10)
            starts.push_back(i);
    }
    ASSERT_EQ(starts.size(), 41u);
    starts.push_back(this->canvas.pixels.size());
    int with2000 = 0, with2001 = 0;
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
        const std::size_t samples = starts[s + 1] - starts[s];
        with2000 += samples == 2000;
        with2001 += samples == 2001;
    }
    EXPECT_EQ(with2000, 21);
    EXPECT_EQ(with2001, 20);
    // the last section, x = 1, starts at the right corner of the lower plane
    EXPECT_EQ(this->canvas.pixels[starts[40]].first, (Pixel{490, 255}));
    for (const auto& [pixel, color] : this->canvas.pixels)
        EXPECT_EQ(color, colors::kRed);
}

TYPED_TEST(DefaultPicture, TheParabolaEndsAtTheTopCornersWithoutSamplingXEqualP) {
    passes::parabolaOfSaddlePlane<TypeParam>(this->canvas, this->p, this->frame, colors::kAqua);
    ASSERT_EQ(this->canvas.pixels.size(), 2000u);
    EXPECT_EQ(this->canvas.pixels[0].first, (Pixel{250, 175}));
    EXPECT_EQ(this->canvas.pixels[1998].first, (Pixel{410, 15}));
    EXPECT_EQ(this->canvas.pixels[1999].first, (Pixel{90, 15}));
    EXPECT_EQ(this->canvas.pixels[1999].second, colors::kAqua);
}

TYPED_TEST(DefaultPicture, LevelSectionsGetAThousandthStepAcrossTheStrip) {
    passes::levelsBelowSaddle<TypeParam>(this->canvas, this->p, this->frame, colors::kGreen);
    // 20 levels of 2000 samples, two pixels each; the deepest level is the plane z = Q
    ASSERT_EQ(this->canvas.pixels.size(), 80'000u);
    const Pixel deepestFirst = this->canvas.pixels[2 * 2000 * 19].first;
    EXPECT_EQ(deepestFirst, this->frame.pixel(-1, std::sqrt(2.0), -1));
    EXPECT_EQ(deepestFirst, (Pixel{10, 415}));
}

TEST_F(DefaultLines, TheSaddleLinesRunFromTheSaddlePointInTheChosenColour) {
    const struct {
        const char* name;
        bool highlighted, transparentBackground;
        Rgb color;
    } cases[] = {
        {"highlighted", true, false, colors::kYellow},
        {"highlighted on a transparent background", true, true, colors::kBlue},
        {"plain", false, false, colors::kGreen},
        {"plain ignores inv", false, true, colors::kGreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TraceCanvas trace;
        // the whole drawing, whose sample passes draw no lines
        paintPasses<double>(trace, p, frame, {false, c.highlighted, c.transparentBackground});
        const Pixel ends[] = {{353, 232}, {147, 118}, {467, 118}, {33, 232}};
        ASSERT_EQ(trace.lines.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(trace.lines[i].from, (Pixel{250, 175}));
            EXPECT_EQ(trace.lines[i].to, ends[i]);
            EXPECT_EQ(trace.lines[i].color, c.color);
        }
    }
}

TEST_F(DefaultLines, AxesAtTheSaddlePointAreUnitLongAndLabelled) {
    passes::axes(canvas, p, frame, colors::kWhite);
    ASSERT_EQ(canvas.lines.size(), 3u);
    const Pixel ends[] = {{410, 175}, {250, 15}, {193, 232}};
    const char* letters[] = {"x", "z", "y"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(canvas.lines[i].from, (Pixel{250, 175}));
        EXPECT_EQ(canvas.lines[i].to, ends[i]);
        EXPECT_EQ(canvas.lines[i].color, colors::kWhite);
        EXPECT_EQ(canvas.texts[i].first, ends[i]);
        EXPECT_EQ(canvas.texts[i].second, letters[i]);
    }
}

TEST_F(DefaultLines, AxesFarAwayRaiseInvalidOperationOnlyBeyondSixtyFourBits) {
    p.Y0 = 1e14; // pixels far outside, but 64-bit
    EXPECT_NO_THROW(passes::axes(canvas, p, frame, colors::kWhite));
    p.Y0 = 1e20;
    TraceCanvas far;
    EXPECT_THROW(passes::axes(far, p, frame, colors::kWhite),
                 InvalidFloatingPointOperation);
    EXPECT_TRUE(far.lines.empty());
}

} // namespace
} // namespace saddleplot
