// The raster: its pixels, its line primitive against a step-by-step reference (clipping
// included, to 64-bit endpoints), and its letters.
#include "plot_surface.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace saddleplot {
namespace {

using Points = std::set<std::pair<std::int64_t, std::int64_t>>;

// A pixel counts as painted when its colour differs from black, so black paint goes unseen here.
// The result is a set: it says nothing of the order of painting or of a pixel painted twice.
Points paintedPixels(const PlotSurface& surface) {
    Points points;
    for (int row = 0; row < kPlotSize; ++row)
        for (int column = 0; column < kPlotSize; ++column)
            if (surface.pixel(column, row) != colors::kBlack)
                points.insert({column, row});
    return points;
}

// One line and the set of pixels it must leave; the order in which they are painted is not part of
// the expectation.
struct LineCase {
    const char* name;
    std::int64_t fromColumn, fromRow, toColumn, toRow;
    Points painted;
};

class PlotSurfaceTest : public ::testing::Test {
protected:
    testing::BoxText boxText;
    PlotSurface surface{boxText};

    // Assigning a new surface wipes what an earlier call drew, so one test can compare many lines
    // in turn. The pen is set after that, because the assignment replaces it too, and to white,
    // since paintedPixels would miss black.
    Points line(std::int64_t fromColumn, std::int64_t fromRow, std::int64_t toColumn,
                std::int64_t toRow) {
        surface = PlotSurface(boxText);
        surface.Pen.Color = colors::kWhite;
        surface.MoveTo(fromColumn, fromRow);
        surface.LineTo(toColumn, toRow);
        return paintedPixels(surface);
    }
};

TEST_F(PlotSurfaceTest, StartsBlackAndIgnoresPixelsOutside) {
    EXPECT_EQ(paintedPixels(surface), Points{});
    // The first four points lie one step outside each side of the 500 x 500 raster; the last would
    // overflow index arithmetic done before the bounds check.
    for (auto [column, row] : {std::pair<std::int64_t, std::int64_t>{-1, 0},
                               {0, -1},
                               {500, 0},
                               {0, 500},
                               {INT64_MAX, INT64_MIN}})
        surface.SetPixel(column, row, colors::kRed);
    EXPECT_EQ(paintedPixels(surface), Points{});
    surface.SetPixel(499, 499, colors::kRed);
    EXPECT_EQ(surface.pixel(499, 499), colors::kRed);
}

TEST_F(PlotSurfaceTest, LinesPaintTheStartNeverTheEndAndRoundHalvesTowardTheSmaller) {
    // Halves go to the smaller coordinate, not back toward the start. From (10, 10) to (14, 12)
    // the row is 10.5 at column 11 and becomes 10; from (10, 10) to (14, 8) it is 9.5 there and
    // becomes 9.
    const LineCase cases[] = {
        {"shallow", 10, 10, 14, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {"shallow backwards", 14, 12, 10, 10, {{14, 12}, {13, 11}, {12, 11}, {11, 10}}},
        {"steep", 10, 10, 12, 14, {{10, 10}, {10, 11}, {11, 12}, {11, 13}}},
        {"shallow upwards", 10, 10, 14, 8, {{10, 10}, {11, 9}, {12, 9}, {13, 8}}},
        {"diagonal is drawn along rows", 10, 10, 13, 13, {{10, 10}, {11, 11}, {12, 12}}},
        {"zero length paints nothing", 10, 10, 10, 10, {}},
        {"one step paints the start only", 10, 10, 11, 10, {{10, 10}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line(c.fromColumn, c.fromRow, c.toColumn, c.toRow), c.painted);
    }
}

TEST_F(PlotSurfaceTest, LineToLeavesThePenAtTheEnd) {
    surface.Pen.Color = colors::kRed;
    surface.MoveTo(0, 0);
    surface.LineTo(3, 0);
    surface.LineTo(3, 2);
    // (3, 0) is the unpainted end of the first line and the painted start of the second, so it
    // shows that the pen moved there; (3, 2) stays black as the last end.
    EXPECT_EQ(paintedPixels(surface), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
    EXPECT_EQ(surface.pixel(3, 1), colors::kRed);
}

// Every line is compared with the same line painted step by step without clipping.
TEST_F(PlotSurfaceTest, ClippedLinesPaintExactlyTheInsidePixelsOfTheWholeLine) {
    // Walks from the true start and drops outside pixels one by one, so a clipped line passes only
    // if it keeps the rounding of the whole line and does not round afresh from the border.
    const auto reference = [](std::int64_t c0, std::int64_t r0, std::int64_t c1, std::int64_t r1) {
        Points points;
        const std::int64_t dc = c1 - c0, dr = r1 - r0;
        const bool columnMajor = std::abs(dc) > std::abs(dr);
        const std::int64_t n = columnMajor ? std::abs(dc) : std::abs(dr);
        // Stopping before n leaves the end unpainted. With equal endpoints n is 0 and the body,
        // which divides by 2n, is not entered.
        for (std::int64_t k = 0; k < n; ++k) {
            const std::int64_t minorDelta = columnMajor ? dr : dc;
            // nearest to k * minorDelta / n, halves toward the smaller: ceil(t - 1/2)
            const std::int64_t twice = 2 * k * minorDelta - n, twoN = 2 * n;
            // Integer division cuts toward zero, which is already the ceiling for a negative
            // numerator, while a positive one needs twoN - 1 added. With n = 4 and k = 1, a
            // minorDelta of 2 gives 0 / 8, offset 0 (from 0.5); -2 gives -8 / 8, offset -1 (from
            // -0.5).
            const std::int64_t offset = twice >= 0 ? (twice + twoN - 1) / twoN : -((-twice) / twoN);
            const std::int64_t c = columnMajor ? c0 + (dc < 0 ? -k : k) : c0 + offset;
            const std::int64_t r = columnMajor ? r0 + offset : r0 + (dr < 0 ? -k : k);
            if (c >= 0 && c < kPlotSize && r >= 0 && r < kPlotSize)
                points.insert({c, r});
        }
        return points;
    };
    // Endpoints around and far beyond the raster, on a coarse grid.
    const std::int64_t coordinates[] = {-1700, -333, -1, 0, 7, 250, 499, 500, 777, 2301};
    // This makes 4000 lines, with -1, 0, 499 and 500 on both sides of the borders. The first
    // mismatch ends the test, and the trace names its endpoints.
    for (std::int64_t c0 : coordinates)
        for (std::int64_t r0 : coordinates)
            for (std::int64_t c1 : coordinates)
                for (std::int64_t r1 : {-1201, 3, 499, 1800}) {
                    SCOPED_TRACE(::testing::Message()
                                 << c0 << "," << r0 << " -> " << c1 << "," << r1);
                    ASSERT_EQ(line(c0, r0, c1, r1), reference(c0, r0, c1, r1));
                }
}

TEST_F(PlotSurfaceTest, LinesReachingFarBeyondTheRasterDrawAtOnce) {
    // The expected pixels are written out directly, since stepping along lines this long would
    // never finish.
    Points rowOfAxis, diagonal, halfSlope;
    for (std::int64_t column = 250; column < 500; ++column)
        rowOfAxis.insert({column, 175});
    for (std::int64_t i = 0; i < 500; ++i)
        diagonal.insert({i, i});
    for (std::int64_t column = 0; column < 500; ++column)
        halfSlope.insert({column, column / 2}); // exact halves round toward the smaller row
    EXPECT_EQ(line(250, 175, 1'000'000'000'000'000, 175), rowOfAxis);
    // The distance between these ends is 2^64 - 1, more than a signed 64-bit integer holds, so a
    // plain subtraction of the endpoints would overflow.
    EXPECT_EQ(line(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX), diagonal);
    EXPECT_EQ(line(INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN),
              (Points{diagonal.begin(), diagonal.end()}));
    EXPECT_EQ(line(0, 0, 4'000'000'000'000'000'000, 2'000'000'000'000'000'000), halfSlope);
    // The whole line stands in one column far to the left, so clipping must leave nothing.
    EXPECT_EQ(line(INT64_MIN, 0, INT64_MIN, INT64_MAX), Points{});
}

TEST_F(PlotSurfaceTest, TextOutPaintsTheBoxAndMovesThePenPastIt) {
    // The box covers columns 495 to 506 and rows 3 to 12. Its corner pixel is a black mark on the
    // white box, and the pixels at column 494 and row 13 lie just outside it.
    surface.TextOut(495, 3, "xy"); // 12 x 10 box, cut by the right edge
    EXPECT_EQ(surface.pixel(495, 3), colors::kBlack);
    EXPECT_EQ(surface.pixel(496, 3), colors::kWhite);
    EXPECT_EQ(surface.pixel(499, 12), colors::kWhite);
    EXPECT_EQ(surface.pixel(494, 3), colors::kBlack);
    EXPECT_EQ(surface.pixel(499, 13), colors::kBlack);
    surface.Pen.Color = colors::kRed;
    surface.LineTo(507, 5); // from (507, 3): entirely outside
    surface.MoveTo(-12, 20);
    surface.TextOut(-12, 20, "ab");
    // The box filled columns -12 to -1, so nothing of it showed, yet the pen still had to advance
    // by its full width for the red line to start at column 0.
    surface.LineTo(0, 22); // the pen stood at (0, 20)
    EXPECT_EQ(surface.pixel(0, 20), colors::kRed);
    surface.TextOut(INT64_MAX, INT64_MIN, "far"); // nothing to paint, nothing to break
}

} // namespace
} // namespace saddleplot
