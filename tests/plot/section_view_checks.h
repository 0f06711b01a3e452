// What the tests of a section's view share: drawings to view, and the view's pixels read back
// through the numbers on its own axes and measured against the conic's equation written out
// here rather than taken from the code.
#pragma once

#include "plain_text.h"
#include "section_view.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace saddleplot {

inline Drawing drawingOf(const PlotParameters& p) {
    return {p, ViewFrame::from(p), {}};
}

inline PlotParameters shiftedParameters() {
    PlotParameters p = testing::plotParameters(2, 0.5, 1.5, -2, 6, 8);
    p.X0 = 3;
    p.Y0 = -1;
    p.Z0 = 10;
    return p;
}

using testing::numberOf;

// The view's pixels back to the user's coordinates, read from the numbers of its axes.
struct ReadBack {
    double uAt0, uPixel0, wAt0, wPixel0;
    double uPerPixel, wPerPixel; // units
    double u(double px) const { return uAt0 + (px - uPixel0) * uPerPixel; }
    double w(double py) const { return wAt0 - (py - wPixel0) * wPerPixel; }
};

// The factor the view's note says an axis is stretched by ("по оси Ox масштаб ×20"), and which
// axis; 1 and none where there is no note.
inline std::pair<double, char> stretchOf(const SectionView& view) {
    const std::string note = "по оси O";
    for (const ViewLabel& label : view.labels) {
        if (label.text.rfind(note, 0) == 0) {
            const std::size_t times = label.text.find("×");
            return {numberOf(label.text.substr(times + std::string("×").size())),
                    label.text[note.size()]};
        }
    }
    return {1, 0};
}

// Checks what makes the axes readable and returns how to read them: one scale on both, but
// where the note says otherwise.
inline ReadBack checkAxes(const SectionView& view) {
    for (const ViewAxis& axis : view.axes) {
        SCOPED_TRACE(std::string("axis ") + axis.name);
        EXPECT_GE(axis.ticks.size(), 3u);
        const double power = std::pow(10.0, std::floor(std::log10(axis.spacing)));
        const double leading = axis.spacing / power;
        EXPECT_TRUE(std::fabs(leading - 1) < 1e-9 || std::fabs(leading - 2) < 1e-9 ||
                    std::fabs(leading - 5) < 1e-9)
            << axis.spacing;
        for (std::size_t k = 1; k < axis.ticks.size(); ++k) {
            EXPECT_NEAR(numberOf(axis.ticks[k].label) - numberOf(axis.ticks[k - 1].label),
                        axis.spacing, 1e-9 * axis.spacing);
            EXPECT_NEAR(std::fabs(axis.ticks[k].at - axis.ticks[k - 1].at),
                        std::fabs(axis.ticks[1].at - axis.ticks[0].at), 1e-6);
        }
    }
    const auto& across = view.axes[0].ticks;
    const auto& up = view.axes[1].ticks;
    const double perPixelAcross = view.axes[0].spacing / (across[1].at - across[0].at);
    const double perPixelUp = view.axes[1].spacing / (up[0].at - up[1].at);
    const auto [stretch, axis] = stretchOf(view);
    const double ratio = axis == view.axes[0].name ? 1 / stretch : stretch;
    EXPECT_NEAR(perPixelAcross, perPixelUp * ratio, 1e-9 * perPixelAcross); // the true shape
    return {numberOf(across[0].label),
            across[0].at,
            numberOf(up[0].label),
            up[0].at,
            perPixelAcross,
            perPixelUp};
}

// Points along the view's curve, 17 on each piece, solid ones first; whether each is solid.
struct CurveSample {
    VectorPoint at;
    bool solid = false;
};
inline std::vector<CurveSample> curveSamples(const SectionView& view) {
    std::vector<CurveSample> samples;
    for (const auto* paths : {&view.solid, &view.dashed}) {
        for (const VectorPath& path : *paths) {
            VectorPoint from = path.start;
            for (const PathSegment& segment : path.segments) {
                for (int k = 0; k <= 16; ++k)
                    samples.push_back(
                        {pointOnSegment(from, segment, k / 16.0), paths == &view.solid});
                from = segment.end();
            }
        }
    }
    return samples;
}

// Whether a point lies within the view's plotted area, to a hundredth of a pixel.
inline void expectWithinPlot(const SectionView& view, VectorPoint p) {
    EXPECT_GE(p.x, view.plotTopLeft.x - 0.01);
    EXPECT_LE(p.x, view.plotBottomRight.x + 0.01);
    EXPECT_GE(p.y, view.plotTopLeft.y - 0.01);
    EXPECT_LE(p.y, view.plotBottomRight.y + 0.01);
}

// How far, in pixels, a point of the plane (u, w) lies from the section's conic: the
// equation's residual over its gradient, measured in pixels.
inline double pixelsFromConic(const Saddle& s, SectionPlane plane, double c, double u, double w,
                              const ReadBack& read) {
    double F = 0, gu = 0, gw = 0;
    switch (plane) {
    case SectionPlane::X: // z = z0 + (c - x0)^2/a^2 - (y - y0)^2/b^2
        F = w - s.Z0 - (c - s.X0) * (c - s.X0) / (s.A * s.A) +
            (u - s.Y0) * (u - s.Y0) / (s.B * s.B);
        gu = 2 * (u - s.Y0) / (s.B * s.B);
        gw = 1;
        break;
    case SectionPlane::Y: // z = z0 + (x - x0)^2/a^2 - (c - y0)^2/b^2
        F = w - s.Z0 - (u - s.X0) * (u - s.X0) / (s.A * s.A) +
            (c - s.Y0) * (c - s.Y0) / (s.B * s.B);
        gu = -2 * (u - s.X0) / (s.A * s.A);
        gw = 1;
        break;
    case SectionPlane::Z: // (x - x0)^2/a^2 - (y - y0)^2/b^2 = c - z0
        F = (u - s.X0) * (u - s.X0) / (s.A * s.A) - (w - s.Y0) * (w - s.Y0) / (s.B * s.B) -
            (c - s.Z0);
        gu = 2 * (u - s.X0) / (s.A * s.A);
        gw = -2 * (w - s.Y0) / (s.B * s.B);
        break;
    }
    const double gradient = std::hypot(gu * read.uPerPixel, gw * read.wPerPixel);
    return gradient == 0 ? std::fabs(F) : std::fabs(F) / gradient;
}

} // namespace saddleplot
