// The surface's straight lines: on the surface along their whole length, meeting as the two
// families must, clipped to the drawn region, and drawn where they are, only when asked for.
#include "cutting_plane.h"
#include "drawing_passes.h"
#include "exact_dyadic.h"
#include "grafic.h"
#include "picture_curves.h"
#include "rulings.h"
#include "test_parameters.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace saddleplot {
namespace {

using W = WideDouble;

constexpr RulingFamily kRulingFamilies[] = {RulingFamily::First, RulingFamily::Second};

struct Saddles {
    const char* name;
    PlotParameters p;
};

// Saddles from a classroom's to the far ends of the double range, the saddle point at the
// origin (the geometry is relative to it).
const Saddles kSaddles[] = {
    {"defaults", testing::plotParameters()},
    {"a 2, b 1.5, x = 3, z = -4", testing::plotParameters(2, 1.5, 3, -4)},
    {"a far from b", testing::plotParameters(0.01, 30, 0.5, -2)},
    {"near 1e150", testing::plotParameters(1e150, 3e150, 2e150, -1e150)},
    {"near 1e-300", testing::plotParameters(1e-300, 3e-300, 2e-300, -1e-300)},
    {"b subnormal", testing::plotParameters(1, 1e-310, 1, -1)},
};

// How far a point lies off the surface, on the wide numbers so that no square overflows, in
// units of what rounding each stored coordinate once may cost: a few units in the last place of
// the terms that cancel, and where a coordinate is subnormal, its last place, 2^-1074.
double residualInRoundings(double A, double B, const SpaceVector& point) {
    const W x = point.x, y = point.y, a2 = W(A) * W(A), b2 = W(B) * W(B);
    const W xTerm = x * x / a2, yTerm = y * y / b2;
    const W residual = W(point.z) - (xTerm - yTerm);
    const W lastPlace = W(0x1p-1074), unit = W(0x1p-53);
    const W bound = W(8) * unit * (abs(W(point.z)) + xTerm + yTerm) +
                    W(2) * lastPlace * (abs(x) / a2 + abs(y) / b2) + lastPlace;
    return (abs(residual) / bound).stored();
}

TEST(Rulings, EveryPointAlongEveryLineOfThePictureLiesOnTheSurface) {
    for (const Saddles& saddle : kSaddles) {
        SCOPED_TRACE(saddle.name);
        const PlotParameters& p = saddle.p;
        const ViewFrame frame = ViewFrame::from(p);
        for (RulingFamily family : kRulingFamilies) {
            for (std::int32_t index = 1; index <= 7; ++index) {
                const Ruling line = pictureRuling(p, frame, family, index, 7);
                const auto stretch = drawnStretch(p, line);
                ASSERT_TRUE(stretch) << index;
                double worst = 0;
                for (int step = 0; step <= kRulingSteps; step += 7) {
                    const SpaceVector point =
                        rulingPoint(p.A, p.B, line, stretchSample(*stretch, step));
                    worst = std::max(worst, residualInRoundings(p.A, p.B, point));
                }
                EXPECT_LE(worst, 1) << "family " << int(family) << ", line " << index;
            }
        }
    }
}

// Where nothing needs rounding, nothing is off: a and b powers of two, k and t short binary
// fractions, and the surface's equation holds exactly.
TEST(Rulings, WhereNothingRoundsThePointsSatisfyTheEquationExactly) {
    for (RulingFamily family : kRulingFamilies) {
        for (double A : {0.5, 1.0, 4.0}) {
            for (double k : {-1.25, 0.0, 0.375, 3.0}) {
                for (double t : {-2.5, -0.125, 0.0, 1.0, 7.75}) {
                    const SpaceVector point = rulingPoint(A, 2.0, {family, k}, t);
                    const ExactDyadic residual =
                        ExactDyadic(point.z) * ExactDyadic(A * A) * ExactDyadic(4.0) -
                        ExactDyadic(point.x) * ExactDyadic(point.x) * ExactDyadic(4.0) +
                        ExactDyadic(point.y) * ExactDyadic(point.y) * ExactDyadic(A * A);
                    EXPECT_EQ(residual.sign(), 0) << A << " " << k << " " << t;
                }
            }
        }
    }
}

TEST(Rulings, TheLinesThroughAPointPassThroughIt) {
    const double A = 2, B = 1.5;
    const struct { double x, y; } points[] = {{0, 0}, {1, -0.5}, {-3, 2.25}, {0.1, 0.7}};
    for (const auto& at : points) {
        for (RulingFamily family : kRulingFamilies) {
            const Ruling line = rulingThrough(A, B, family, at.x, at.y);
            // k is the right factor of z = (x/a - y/b)(x/a + y/b)
            const double expectedK =
                family == RulingFamily::First ? at.x / A - at.y / B : at.x / A + at.y / B;
            EXPECT_NEAR(line.k, expectedK, 1e-15);
            const SpaceVector point = rulingPoint(A, B, line, rulingParameterAt(A, line, at.x));
            EXPECT_NEAR(point.x, at.x, 1e-14);
            EXPECT_NEAR(point.y, at.y, 1e-14);
            EXPECT_NEAR(point.z, at.x * at.x / (A * A) - at.y * at.y / (B * B), 1e-14);
        }
    }
}

// The lines in space as a user has them, the saddle point off the origin.
struct SpaceLine {
    W px, py, pz, dx, dy, dz;
};

SpaceLine spaceLine(const Saddle& saddle, const Ruling& line) {
    const LineInSpace in = rulingInSpace(saddle, line);
    return {in.point.x, in.point.y, in.point.z, in.direction.x, in.direction.y, in.direction.z};
}

// The distance between two lines that are not parallel: the part of the step from one to the
// other along their common perpendicular.
double distanceBetween(const SpaceLine& one, const SpaceLine& two) {
    const W nx = one.dy * two.dz - one.dz * two.dy, ny = one.dz * two.dx - one.dx * two.dz,
            nz = one.dx * two.dy - one.dy * two.dx;
    const W along = (two.px - one.px) * nx + (two.py - one.py) * ny + (two.pz - one.pz) * nz;
    return std::fabs((along / sqrt(nx * nx + ny * ny + nz * nz)).stored());
}

TEST(Rulings, LinesOfOneFamilyNeverMeetAndOfBothMeetOnceAtTheirCommonPoint) {
    const Saddle saddle{2, 1.5, 1, -2, 0.5};
    const double ks[] = {-1.5, -0.2, 0, 0.7, 2};
    for (double k1 : ks) {
        for (double k2 : ks) {
            const SpaceLine first = spaceLine(saddle, {RulingFamily::First, k1});
            const SpaceLine second = spaceLine(saddle, {RulingFamily::Second, k2});
            // x/a - y/b = k1 and x/a + y/b = k2 meet where x/a = (k1 + k2)/2, y/b = (k2 - k1)/2,
            // at the height k1*k2 above the saddle point
            EXPECT_LT(distanceBetween(first, second), 1e-14) << k1 << " " << k2;
            if (k1 == k2)
                continue;
            // the same family: skew lines in the parallel vertical planes x/a -+ y/b = k, at
            // least as far apart as those planes
            const double planes =
                std::fabs(k1 - k2) * saddle.A * saddle.B / std::hypot(saddle.A, saddle.B);
            for (RulingFamily family : kRulingFamilies) {
                const double apart = distanceBetween(spaceLine(saddle, {family, k1}),
                                                     spaceLine(saddle, {family, k2}));
                EXPECT_GE(apart, planes * (1 - 1e-12)) << k1 << " " << k2;
            }
        }
    }
    // the meeting point, from the formulas above
    const double k1 = 0.7, k2 = -1.5;
    const double x = saddle.A * (k1 + k2) / 2, y = saddle.B * (k2 - k1) / 2;
    for (RulingFamily family : kRulingFamilies) {
        const Ruling line{family, family == RulingFamily::First ? k1 : k2};
        const SpaceVector meeting =
            rulingPoint(saddle.A, saddle.B, line, rulingParameterAt(saddle.A, line, x));
        EXPECT_NEAR(meeting.x, x, 1e-15);
        EXPECT_NEAR(meeting.y, y, 1e-15);
        EXPECT_NEAR(meeting.z, k1 * k2, 1e-15);
    }
}

// The reach R bounds the lines that meet the drawn region: the corners (P, -V, Q) and (P, V, Q)
// give R = P/a + V/b with V/b = sqrt(P²/a² − Q), worked out by hand for two classroom saddles.
TEST(Rulings, TheReachIsWorkedOutFromTheRegionsCorners) {
    const struct {
        const char* name;
        PlotParameters p;
        double reach;
    } cases[] = {
        {"defaults: 1 + √2", testing::plotParameters(), 1 + std::numbers::sqrt2},
        {"a 2, b 1.5, x = 3, z = -4: 1.5 + 2.5", testing::plotParameters(2, 1.5, 3, -4), 4},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(rulingReach(row.p, ViewFrame::from(row.p)), row.reach, 1e-15 * row.reach);
    }
}

TEST(Rulings, ThePicturesLinesAreEvenlySpacedAndEachIsClippedToTheDrawnRegion) {
    for (const Saddles& saddle : kSaddles) {
        SCOPED_TRACE(saddle.name);
        const PlotParameters& p = saddle.p;
        const ViewFrame frame = ViewFrame::from(p);
        const double reach = rulingReach(p, frame);
        for (RulingFamily family : kRulingFamilies) {
            // the lines just inside the reach meet the region, those just beyond miss it
            EXPECT_TRUE(drawnStretch(p, {family, reach * 0.999}));
            EXPECT_TRUE(drawnStretch(p, {family, -reach * 0.999}));
            EXPECT_FALSE(drawnStretch(p, {family, reach * 1.001}));
            EXPECT_FALSE(drawnStretch(p, {family, -reach * 1.001}));
            constexpr std::int32_t kCount = 10;
            // the gaps from -R to the first line, between neighbours, and from the last to R
            // are all one step, the lines symmetric about k = 0
            std::vector<double> ks{-reach};
            for (std::int32_t index = 1; index <= kCount; ++index)
                ks.push_back(pictureRuling(p, frame, family, index, kCount).k);
            ks.push_back(reach);
            const double spacing = ks[1] - ks[0];
            for (std::size_t gap = 1; gap < ks.size(); ++gap)
                EXPECT_NEAR(ks[gap] - ks[gap - 1], spacing, 1e-14 * reach) << gap;
            for (std::int32_t index = 1; index <= kCount; ++index)
                EXPECT_NEAR(ks[static_cast<std::size_t>(index)],
                            -ks[static_cast<std::size_t>(kCount + 1 - index)], 1e-14 * reach);
            for (std::int32_t index = 1; index <= kCount; ++index) {
                const Ruling line = pictureRuling(p, frame, family, index, kCount);
                const auto stretch = drawnStretch(p, line);
                ASSERT_TRUE(stretch);
                // inside: |x| <= P and z >= Q, to rounding (z = k*(2t - k) is formed from terms
                // of size k^2); each end on the boundary
                const double zRounding = 1e-14 * std::max(std::fabs(p.Q), line.k * line.k);
                const auto inside = [&](const SpaceVector& point) {
                    return std::fabs(point.x) <= p.P * (1 + 1e-14) && point.z >= p.Q - zRounding;
                };
                const auto onBoundary = [&](const SpaceVector& point) {
                    return std::fabs(std::fabs(point.x) - p.P) <= 1e-14 * p.P ||
                           std::fabs(point.z - p.Q) <= zRounding;
                };
                for (int step = 0; step <= kRulingSteps; step += 50)
                    EXPECT_TRUE(inside(rulingPoint(p.A, p.B, line, stretchSample(*stretch, step))));
                EXPECT_TRUE(onBoundary(rulingPoint(p.A, p.B, line, stretch->first))) << index;
                EXPECT_TRUE(onBoundary(rulingPoint(p.A, p.B, line, stretch->last))) << index;
            }
        }
    }
}

// The picture's straight lines, each pixel within a pixel of its line as the projection puts
// it: the segment between its clipped ends, placed before rounding.
TEST(Rulings, EveryPixelOfALineLiesWithinAPixelOfItsProjection) {
    for (const Saddles& saddle : kSaddles) {
        SCOPED_TRACE(saddle.name);
        const PlotParameters& p = saddle.p;
        const Drawing drawing{
            p, ViewFrame::from(p), {false, true, false, PaletteChoice::Standard, 6}};
        testing::BoxText boxText;
        PlotSurface surface(boxText);
        paintSurface(surface, p, drawing.frame, drawing.options);
        std::size_t checked = 0;
        for (const FamilyFacts& facts : kFamilies) {
            const IndexRange indices = facts.indices(drawing);
            for (std::int32_t index = indices.first; index <= indices.last; ++index) {
                const std::optional<Ruling> line = rulingOf({facts.family, index}, drawing);
                if (!line)
                    continue;
                const RulingStretch stretch = *drawnStretch(p, *line);
                const auto place = [&](double t) {
                    const SpaceVector point = rulingPoint(p.A, p.B, *line, t);
                    const auto offsets = drawing.frame.offsets(point.x, point.y, point.z);
                    return std::pair{250 + offsets.right.stored(), 10 + offsets.down.stored()};
                };
                const auto [x0, y0] = place(stretch.first);
                const auto [x1, y1] = place(stretch.last);
                // where the region is a sliver, later lines cover earlier ones wholly
                const std::vector<Pixel> pixels =
                    testing::pixelsOfCurve(surface, {facts.family, index});
                checked += pixels.size();
                for (const Pixel& pixel : pixels) {
                    // the pixel's centre to the segment
                    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
                    const double px = static_cast<double>(pixel.column) - x0,
                                 py = static_cast<double>(pixel.row) - y0;
                    const double t =
                        length2 == 0 ? 0 : std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
                    EXPECT_LE(std::hypot(px - t * dx, py - t * dy), 0.75)
                        << facts.name << " " << index << " at " << pixel.column << ", "
                        << pixel.row;
                }
            }
        }
        EXPECT_GT(checked, 0u);
    }
}

TEST(Rulings, WithTheOptionOffNoPixelChangesAndWithItOnOnlyTheLinesPixels) {
    const PlotParameters p = testing::plotParameters(2, 1.5, 3, -4);
    const ViewFrame frame = ViewFrame::from(p);
    testing::BoxText boxText;
    PlotSurface plain(boxText), withLines(boxText);
    paintSurface(plain, p, frame, {true, true, false});
    paintSurface(withLines, p, frame,
                 {true, true, false, PaletteChoice::Standard, kDefaultRulings});
    int linePixels = 0;
    for (int row = 0; row < kPlotSize; ++row) {
        for (int column = 0; column < kPlotSize; ++column) {
            const auto curve = withLines.curveAt(column, row);
            const bool onLine = curve && (curve->family == Family::RulingFirst ||
                                          curve->family == Family::RulingSecond);
            linePixels += onLine;
            if (!onLine) {
                ASSERT_EQ(withLines.pixel(column, row), plain.pixel(column, row));
                ASSERT_EQ(withLines.curveAt(column, row), plain.curveAt(column, row));
            }
        }
    }
    EXPECT_GT(linePixels, 2 * kDefaultRulings * 100);
    // the drawing command draws them when the window asks, and only then
    testing::TestWindow window;
    GRAFIC(window, '.');
    const std::vector<Rgb> before = window.raster->pixels();
    window.rulingCount = kDefaultRulings;
    window.raster.reset();
    GRAFIC(window, '.');
    EXPECT_NE(window.raster->pixels(), before);
    EXPECT_EQ(window.raster->drawing->options.rulings, kDefaultRulings);
}

} // namespace
} // namespace saddleplot
