// The section view's labels as its saved SVG holds them: for extreme divisors, at both ends of
// every range, just beyond them and across the range, no two label boxes meet, none covers a
// mark, and all lie inside the view; and an axis stretched where equal scales would leave the
// drawn region a sliver, with a note that says so.
#include "section_view.h"
#include "section_view_checks.h"
#include "svg_picture.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace saddleplot {
namespace {

struct Box {
    double left, top, right, bottom;
    std::string text; // of the label it holds
};

// The boxes of the group "labels", each with the text that follows it, and the marks' discs as
// the boxes around them.
struct SvgLayout {
    double width = 0, height = 0;
    std::vector<Box> labels, marks;
};

SvgLayout layoutOf(const std::string& svg) {
    SvgLayout layout;
    std::smatch size;
    EXPECT_TRUE(std::regex_search(svg, size, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")));
    layout.width = std::stod(size[1]);
    layout.height = std::stod(size[2]);
    const std::size_t from = svg.find("<g id=\"labels\"");
    const std::string labels = svg.substr(from, svg.find("</g>", from) - from);
    static const std::regex label("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" "
                                  "height=\"([0-9.]+)\" fill=\"#ffffff\"/>\\n<text[^>]*>([^<]*)<");
    for (auto it = std::sregex_iterator(labels.begin(), labels.end(), label);
         it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        layout.labels.push_back({x, y, x + std::stod((*it)[3]), y + std::stod((*it)[4]), (*it)[5]});
    }
    static const std::regex disc("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\" r=\"([0-9.]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), disc); it != std::sregex_iterator();
         ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), r = std::stod((*it)[3]);
        layout.marks.push_back({x - r, y - r, x + r, y + r, "mark"});
    }
    return layout;
}

// Sharing more than an edge; a hundredth for the file's rounding.
bool overlap(const Box& a, const Box& b) {
    constexpr double kRounding = 0.01;
    return a.left < b.right - kRounding && b.left < a.right - kRounding &&
           a.top < b.bottom - kRounding && b.top < a.bottom - kRounding;
}

struct Drawn {
    const char* name;
    PlotParameters parameters;
};

std::vector<Drawn> drawings() {
    PlotParameters shifted = testing::plotParameters(2, 1, 4, -2);
    shifted.X0 = 1, shifted.Z0 = 0.5; // the teacher's saddle (1; 0; 0,5)
    PlotParameters far = testing::plotParameters(1, 1, 2, -1);
    far.X0 = 272.75, far.Y0 = -1000.5; // long numbers on the axes
    return {{"the defaults", testing::plotParameters()},
            {"a = 2, b = 1 off the origin", shifted},
            {"a = 0,1, b = 10", testing::plotParameters(0.1, 10)},
            {"a = 10, b = 0,1", testing::plotParameters(10, 0.1)},
            {"a = 0,001, b = 1000", testing::plotParameters(0.001, 1000)},
            {"the saddle far from the origin", far}};
}

TEST(ViewLabels, NoTwoBoxesMeetNoneCoversAMarkAllInsideTheView) {
    int views = 0;
    for (const Drawn& d : drawings()) {
        const Drawing drawing = drawingOf(d.parameters);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            const PlaneRange range = planeRange(drawing, plane);
            std::vector<double> planes{range.from,       range.to, range.from * 1.001,
                                       range.to * 1.001, 0,        range.from / 1000};
            for (int k = 1; k < 16; ++k)
                planes.push_back(range.from + (range.to - range.from) * k / 16);
            for (double at : planes) {
                for (const char mark : {',', '.'}) {
                    SCOPED_TRACE(::testing::Message()
                                 << d.name << ", plane " << planeAxes(plane)[0]
                                 << planeAxes(plane)[1] << ", at " << at << " " << mark);
                    const SectionView view = savedSectionView(drawing, plane, at, mark);
                    ++views;
                    const SvgLayout layout = layoutOf(svgDocument(view));
                    ASSERT_EQ(layout.labels.size(), view.labels.size());
                    ASSERT_EQ(layout.marks.size(), view.marks.size());
                    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
                        const Box& one = layout.labels[i];
                        SCOPED_TRACE(one.text);
                        EXPECT_GE(one.left, 0);
                        EXPECT_GE(one.top, 0);
                        EXPECT_LE(one.right, layout.width);
                        EXPECT_LE(one.bottom, layout.height);
                        for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
                            EXPECT_FALSE(overlap(one, layout.labels[j])) << layout.labels[j].text;
                        for (const Box& disc : layout.marks)
                            EXPECT_FALSE(overlap(one, disc));
                    }
                    // Every mark inside the plotted area has its label.
                    for (const ViewMark& m : view.marks) {
                        const bool labelled = std::any_of(
                            view.labels.begin(), view.labels.end(),
                            [&](const ViewLabel& label) { return label.text == m.label; });
                        EXPECT_TRUE(labelled) << m.label;
                    }
                }
            }
        }
    }
    EXPECT_GT(views, 500);
}

// Where at one scale the drawn region would be narrower than a tenth of the plotted area, that
// axis stretches by a round factor, the region then taking a good part of it; the note names
// the axis and the factor. Elsewhere one scale and no note.
TEST(ViewLabels, ANarrowRegionIsStretchedAndTheViewSaysSo) {
    for (const Drawn& d : drawings()) {
        const Drawing drawing = drawingOf(d.parameters);
        for (SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            SCOPED_TRACE(::testing::Message()
                         << d.name << ", plane " << planeAxes(plane)[0] << planeAxes(plane)[1]);
            const SectionView view = sectionView(drawing, plane, 0, ',');
            // the drawn region in the plane, across and up: |x| <= |P|, |y| <= V, Q <= z <= H
            const PlotParameters& p = d.parameters;
            const double V = drawing.frame.V, H = drawing.frame.H;
            const double uExtent = plane == SectionPlane::X ? 2 * V : 2 * std::fabs(p.P);
            const double wExtent = plane == SectionPlane::Z ? 2 * V : H - p.Q;
            const double plotWidth = view.plotBottomRight.x - view.plotTopLeft.x;
            const double plotHeight = view.plotBottomRight.y - view.plotTopLeft.y;
            const double oneScale = std::min(plotWidth / uExtent, plotHeight / wExtent);
            const bool narrowAcross = uExtent * oneScale < plotWidth / 10;
            const bool narrowUp = wExtent * oneScale < plotHeight / 10;
            const auto [stretch, axis] = stretchOf(view);
            if (!narrowAcross && !narrowUp) {
                EXPECT_EQ(axis, 0);
                EXPECT_EQ(view.scale[0], view.scale[1]);
                continue;
            }
            const std::size_t k = narrowAcross ? 0 : 1;
            EXPECT_EQ(axis, view.axes[k].name);
            EXPECT_NEAR(view.scale[k] / view.scale[1 - k], stretch, 1e-9 * stretch);
            const double lead = stretch / std::pow(10.0, std::floor(std::log10(stretch)));
            EXPECT_TRUE(lead == 1 || lead == 2 || lead == 5) << stretch;
            const double share =
                (k == 0 ? uExtent / plotWidth : wExtent / plotHeight) * view.scale[k];
            EXPECT_GT(share, 0.3);
            EXPECT_LE(share, 1);
            checkAxes(view); // the numbers say the stretched scale too
        }
    }
}

} // namespace
} // namespace saddleplot
