// The sections seen face on: the range of each family's planes, and the view, checked against
// the conic's equation written out here rather than against the code.
#include "section_view.h"
#include "plain_text.h"
#include "section_view_checks.h"
#include "sweep_frames.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

TEST(PlaneRange, SpansTheDrawnRegionInThePicturesSteps) {
    const PlotParameters p = shiftedParameters();
    const Drawing drawing = drawingOf(p);
    const double H = (1.5 * 1.5) / (2 * 2);  // the height at x = +-P
    const double V = 0.5 * std::sqrt(H + 2); // where the parabola at |x| = P meets z = Q
    const PlaneRange x = planeRange(drawing, SectionPlane::X);
    EXPECT_EQ(x.from, -1.5);
    EXPECT_EQ(x.to, 1.5);
    EXPECT_EQ(x.step, 0.25);
    const PlaneRange y = planeRange(drawing, SectionPlane::Y);
    EXPECT_DOUBLE_EQ(y.from, -V);
    EXPECT_DOUBLE_EQ(y.to, V);
    EXPECT_DOUBLE_EQ(y.step, V / 6);
    const PlaneRange z = planeRange(drawing, SectionPlane::Z);
    EXPECT_EQ(z.from, -2);
    EXPECT_DOUBLE_EQ(z.to, H);
    EXPECT_DOUBLE_EQ(z.step, (H + 2) / 16);
}

TEST(SectionView, TheCurveLiesOnTheConicWithinTheView) {
    const struct {
        const char* name;
        PlotParameters parameters;
        char separator;
    } drawings[] = {
        {"the defaults", testing::plotParameters(), '.'},
        {"a != b, the saddle off the origin, a decimal comma", shiftedParameters(), ','},
        {"a = 0,1, b = 10: an axis stretched", testing::plotParameters(0.1, 10), ','},
    };
    for (const auto& d : drawings) {
        const Drawing drawing = drawingOf(d.parameters);
        const Saddle saddle = Saddle::of(d.parameters);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            const PlaneRange range = planeRange(drawing, plane);
            // both ends, the saddle, between, and beyond the range on both sides
            for (double at : {range.from, range.to, 0.0, range.from / 3, range.to * 0.7,
                              range.to * 1.3, range.from * 1.3}) {
                SCOPED_TRACE(::testing::Message() << d.name << ", plane " << planeAxes(plane)[0]
                                                  << planeAxes(plane)[1] << ", at " << at);
                const SectionView view = sectionView(drawing, plane, at, 480, 360, d.separator);
                const ReadBack read = checkAxes(view);
                const double c = sectionAt(saddle, plane, at).value();
                const std::vector<CurveSample> samples = curveSamples(view);
                for (const CurveSample& sample : samples) {
                    const VectorPoint p = sample.at;
                    expectWithinPlot(view, p);
                    EXPECT_LT(pixelsFromConic(saddle, plane, c, read.u(p.x), read.w(p.y), read),
                              0.05);
                }
                if (std::fabs(at) <= std::fabs(range.to)) {
                    EXPECT_FALSE(samples.empty());
                }
                EXPECT_FALSE(view.equation.empty());
                // a plane beyond the drawn strip cuts nothing drawn
                if (plane != SectionPlane::Z && std::fabs(at) > std::fabs(range.to)) {
                    EXPECT_TRUE(view.solid.empty());
                }
                if (std::fabs(at) < std::fabs(range.to) && plane != SectionPlane::Z) {
                    EXPECT_FALSE(view.solid.empty());
                }
                if (plane == SectionPlane::Z && at != 0) {
                    EXPECT_EQ(view.asymptotes.size(), 2u);
                }
            }
        }
    }
}

TEST(SectionView, TheScaleStaysAcrossTheFamilysRange) {
    const Drawing drawing = drawingOf(shiftedParameters());
    for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
        const PlaneRange range = planeRange(drawing, plane);
        const SectionView first = sectionView(drawing, plane, range.from, 500, 400, '.');
        for (double at : {range.to, range.from / 2 + range.to / 2, 0.0}) {
            const SectionView other = sectionView(drawing, plane, at, 500, 400, '.');
            for (int k = 0; k < 2; ++k) {
                ASSERT_EQ(other.axes[k].ticks.size(), first.axes[k].ticks.size());
                for (std::size_t t = 0; t < first.axes[k].ticks.size(); ++t) {
                    EXPECT_EQ(other.axes[k].ticks[t].at, first.axes[k].ticks[t].at);
                    EXPECT_EQ(other.axes[k].ticks[t].label, first.axes[k].ticks[t].label);
                }
            }
        }
    }
}

TEST(SectionView, MarksTheVerticesOrTheCentreWithTheirCoordinates) {
    const Drawing drawing = drawingOf(shiftedParameters()); // x0 = 3, y0 = -1, z0 = 10
    const auto labels = [&](SectionPlane plane, double at) {
        std::vector<std::string> texts;
        for (const ViewMark& mark : sectionView(drawing, plane, at, 480, 360, ',').marks)
            texts.push_back(testing::plainText(mark.label));
        return texts;
    };
    EXPECT_EQ(labels(SectionPlane::Z, 0), std::vector<std::string>{"(3; −1)"});
    // z = z0 - 1/4: y - y0 = +-b/2; z = z0 + 1/4: x - x0 = +-a/2
    EXPECT_EQ(labels(SectionPlane::Z, -0.25),
              (std::vector<std::string>{"(3; −1,25)", "(3; −0,75)"}));
    EXPECT_EQ(labels(SectionPlane::Z, 0.25), (std::vector<std::string>{"(2; −1)", "(4; −1)"}));
    EXPECT_EQ(labels(SectionPlane::X, 1), std::vector<std::string>{"(−1; 10,25)"});
    EXPECT_EQ(labels(SectionPlane::Y, -0.25), std::vector<std::string>{"(3; 9,75)"});
}

// A view holds no more pieces than the view can show, however far its numbers are from 1: a
// branch that is all but a line across a view of enormous extent once ran far out of the view,
// and its arc was halved into millions of pieces. The planes are those a short sweep shows,
// the saddle's height and beside it, and the planes where that was found.
TEST(SectionView, NoViewRunsOutOfItsPlottedArea) {
    constexpr double kWidth = kSectionViewWidth, kHeight = kSectionViewHeight;
    constexpr double kMostPieces = 4 * (kWidth + kHeight); // a few per pixel of its size
    PlotParameters found = testing::plotParameters(1, 200000000000000000004.0, 1, -1, 15);
    found.X0 = 32; // as the explorer's fuzzer found it
    const struct {
        const char* name;
        PlotParameters parameters;
    } drawings[] = {
        {"b = 1e15", testing::plotParameters(1, 1e15)},
        {"b = 2e20", testing::plotParameters(1, 2e20)},
        {"b = 2e20 + 4, the saddle off the origin", found},
        {"a = 1e15", testing::plotParameters(1e15, 1, 1e15)},
        {"a = 0,1, b = 10", testing::plotParameters(0.1, 10)},
        {"a = 10, b = 0,1", testing::plotParameters(10, 0.1)},
        {"b = 1e-300", testing::plotParameters(1, 1e-300)},
        {"b with a few bits left", testing::plotParameters(1, 1e-320)},
    };
    for (const auto& d : drawings) {
        const Drawing drawing = drawingOf(d.parameters);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            const PlaneRange range = planeRange(drawing, plane);
            std::vector<double> planes{0, -1e-300, range.from * 0.999999};
            for (double at : sweepPlanes(range, 5))
                planes.push_back(at);
            for (double at : planes) {
                SCOPED_TRACE(::testing::Message() << d.name << ", plane " << planeAxes(plane)[0]
                                                  << planeAxes(plane)[1] << ", at " << at);
                const SectionView view = sectionView(drawing, plane, at, '.');
                std::size_t pieces = 0;
                for (const auto* paths : {&view.solid, &view.dashed, &view.asymptotes}) {
                    for (const VectorPath& path : *paths) {
                        pieces += path.segments.size() + 1;
                        VectorPoint from = path.start;
                        for (const PathSegment& segment : path.segments) {
                            for (int k = 0; k <= 8; ++k) {
                                const VectorPoint p = pointOnSegment(from, segment, k / 8.0);
                                ASSERT_GE(p.x, view.plotTopLeft.x - 0.5);
                                ASSERT_LE(p.x, view.plotBottomRight.x + 0.5);
                                ASSERT_GE(p.y, view.plotTopLeft.y - 0.5);
                                ASSERT_LE(p.y, view.plotBottomRight.y + 0.5);
                            }
                            from = segment.end();
                        }
                    }
                }
                EXPECT_LE(pieces, kMostPieces);
            }
        }
    }
}

} // namespace
} // namespace saddleplot
