// The sweep for slides: its planes hold both ends of the range and the saddle point's plane,
// its frames run there and back, its pace adds up to the length asked, and its views keep one
// size and scale with letters readable on a projector.
#include "section_view_checks.h"
#include "sweep_frames.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace saddleplot {
namespace {

TEST(SweepFrames, PlanesHoldTheEndsAndTheSaddlesPlane) {
    PlotParameters p = testing::plotParameters(2, 1, 4, -2);
    p.X0 = 1, p.Z0 = 0.5; // z0 = 0,5: 50 evenly spaced planes would miss it
    const Drawing drawing = drawingOf(p);
    for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
        const PlaneRange range = planeRange(drawing, plane);
        for (int frames : {3, 4, 7, 50, 51, 600}) {
            SCOPED_TRACE(::testing::Message() << planeAxes(plane)[0] << planeAxes(plane)[1] << ", "
                                              << frames << " frames");
            const std::vector<double> planes = sweepPlanes(range, frames);
            ASSERT_EQ(planes.size(), static_cast<std::size_t>(frames));
            EXPECT_EQ(planes.front(), range.from);
            EXPECT_EQ(planes.back(), range.to);
            EXPECT_EQ(std::count(planes.begin(), planes.end(), 0.0), 1);
            EXPECT_TRUE(std::is_sorted(planes.begin(), planes.end()));
            EXPECT_EQ(std::adjacent_find(planes.begin(), planes.end()), planes.end());
            // The steps about even: none more than twice another.
            double least = INFINITY, most = 0;
            for (std::size_t k = 1; k < planes.size(); ++k) {
                least = std::min(least, planes[k] - planes[k - 1]);
                most = std::max(most, planes[k] - planes[k - 1]);
            }
            if (frames > 4) {
                EXPECT_LE(most, 2 * least);
            }
        }
        // Two frames: the ends alone.
        EXPECT_EQ(sweepPlanes(range, 2), (std::vector<double>{range.from, range.to}));
    }
    // A range the saddle's plane is not inside: evenly spaced, ends exact.
    EXPECT_EQ(sweepPlanes({1, 2, 0.5}, 3), (std::vector<double>{1, 1.5, 2}));
}

TEST(SweepFrames, ThereAndBackWithoutAnEndTwiceAndThePaceAddsUp) {
    EXPECT_EQ(sweepOrder(4, true), (std::vector<std::size_t>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(sweepOrder(4, false), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(sweepOrder(2, true), (std::vector<std::size_t>{0, 1}));
    for (const auto& [frames, seconds] :
         {std::pair{6, 10.0}, {98, 10.0}, {7, 1.0}, {1198, 3600.0}, {3, 2.5}}) {
        SCOPED_TRACE(::testing::Message() << frames << " frames in " << seconds << " s");
        const std::vector<int> delays = sweepDelays(static_cast<std::size_t>(frames), seconds);
        ASSERT_EQ(delays.size(), static_cast<std::size_t>(frames));
        EXPECT_EQ(std::accumulate(delays.begin(), delays.end(), 0), std::lround(seconds * 100));
        const auto [least, most] = std::minmax_element(delays.begin(), delays.end());
        EXPECT_LE(*most - *least, 1);
        EXPECT_GE(*least, kShortestFrameDelay);
    }
    // Too short for its frames: each as short as browsers show it, the whole longer.
    EXPECT_EQ(sweepDelays(100, 1), std::vector<int>(100, kShortestFrameDelay));
    EXPECT_EQ(SweepOptions{}.length(), 2 * kSweepSecondsOneWay);
    EXPECT_EQ((SweepOptions{50, false, {}}.length()), kSweepSecondsOneWay);
}

// Every view of a sweep fills the frame's right half, at one scale, its caption under it in
// letters of 16 pixels.
TEST(SweepFrames, ViewsKeepOneSizeAndScaleWithLargeLetters) {
    PlotParameters p = testing::plotParameters(2, 1, 4, -2);
    p.X0 = 1, p.Z0 = 0.5;
    const Drawing drawing = drawingOf(p);
    for (SectionPlane plane : {SectionPlane::X, SectionPlane::Z}) {
        const std::vector<double> planes = sweepPlanes(planeRange(drawing, plane), 9);
        const SweepLayout layout = sweepLayout(drawing, plane, planes, ',');
        std::optional<std::array<double, 2>> scale;
        for (double at : planes) {
            SCOPED_TRACE(at);
            const SectionView view = sweepView(drawing, plane, at, layout, ',');
            EXPECT_EQ(view.width, kSectionViewWidth);
            EXPECT_EQ(view.height, kSweepHeight);
            EXPECT_GE(view.look.letterSize, 16);
            if (!scale)
                scale = view.scale;
            EXPECT_EQ(view.scale, *scale);
            checkAxes(view);
            for (const ViewLabel& label : view.labels) {
                EXPECT_GE(label.box.bottom - label.box.top, 16) << label.text;
                EXPECT_LE(label.box.bottom, kSweepHeight) << label.text;
            }
            // the caption's first line names the plane
            const bool named =
                std::any_of(view.labels.begin(), view.labels.end(), [&](const ViewLabel& label) {
                    return label.text == "Сечение плоскостью " + view.planeText;
                });
            EXPECT_TRUE(named);
        }
    }
}

} // namespace
} // namespace saddleplot
