// The surface's point a user picks: the drawn region's edges for a point over (x, y), worked by
// hand, and a pixel taken back onto a section's plane landing there again in every view.
#include "section_arcs.h"
#include "surface_point.h"
#include "test_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

namespace saddleplot {
namespace {

using testing::plotParameters;

Drawing drawingOf(const PlotParameters& p, std::optional<ViewAngles> turned = std::nullopt) {
    DrawingOptions options;
    options.view.turned = turned;
    return {p, ViewFrame::from(p), options};
}

// a = 2, b = 1.5, x = 3, z = -4 around the saddle point (1; -2): H = 9/4 and
// V = 1.5·√(9/4 + 4) = 3.75, so the region is |x − 1| <= 3, |y + 2| <= 3.75 and
// −4 <= (x − 1)²/4 − (y + 2)²/2.25 <= 9/4.
TEST(InDrawnRegion, HoldsThePointsWithinTheStripTheWidthAndTheHeightsEdgesIncluded) {
    PlotParameters p = plotParameters(2, 1.5, 3, -4, 7, 3);
    p.X0 = 1;
    p.Y0 = -2;
    const Drawing drawing = drawingOf(p);
    const struct {
        double x, y;
        bool in;
    } cases[] = {
        {1, -2, true},                         // the saddle point
        {4, -2, true},                         // x − x0 = P: z = 9/4 = H, the corner's height
        {-2, -2, true},                        // x − x0 = −P
        {std::nextafter(4.0, 5.0), -2, false}, // past the strip
        {1, 1, true},                          // y − y0 = 3: z = −4 = Q
        {1, -5, true},                         // y − y0 = −3
        {1, 1 + 0x1p-51, false},               // below Q: y − y0 = 3 and an ulp of it
        {4, 1.75, true},                       // y − y0 = V: z = 9/4 − 6.25 = −4
        {4, 1.75 + 0x1p-51, false},            // past the width by an ulp of V
        {2, 0, true},                          // z = 1/4 − 16/9, inside
        {-1e300, -2, false},                   // far out, without overflowing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "; " << c.y);
        EXPECT_EQ(inDrawnRegion(drawing, c.x, c.y), c.in);
    }
}

// In the oblique view and turned ones, a pixel's centre taken onto a plane across each axis
// lies in that plane exactly and is placed back on that centre.
TEST(PointOnSectionAt, LiesInThePlaneAndIsPlacedBackOnThePixelsCentre) {
    const PlotParameters p = plotParameters(2, 1.5, 3, -4, 7, 3);
    for (const std::optional<ViewAngles> turned :
         {std::optional<ViewAngles>{}, std::optional<ViewAngles>{ViewAngles{30, 20}},
          std::optional<ViewAngles>{ViewAngles{-120, -45}}}) {
        const Drawing drawing = drawingOf(p, turned);
        const std::unique_ptr<PictureMap> map = pictureMapOf(drawing);
        for (const SectionPlane plane : {SectionPlane::X, SectionPlane::Y, SectionPlane::Z}) {
            for (const auto& [at, column, row] :
                 {std::tuple{0.0, 250, 250}, std::tuple{1.25, 100, 400},
                  std::tuple{-0.5, 420, 37}}) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(plane) << " at " << at);
                PlaneSection section;
                section.plane = plane;
                section.at = at;
                const std::optional<SpaceVector> point =
                    pointOnSectionAt(drawing, section, column, row);
                ASSERT_TRUE(point);
                const double coordinates[] = {point->x, point->y, point->z};
                EXPECT_EQ(coordinates[static_cast<int>(plane)], at);
                const VectorPoint placed = map->place({point->x, point->y, point->z});
                EXPECT_NEAR(placed.x, column + 0.5, 1e-9);
                EXPECT_NEAR(placed.y, row + 0.5, 1e-9);
            }
        }
    }
}

// Seen from the side, at elevation 0 and azimuth 0, the planes y = const and z = const are
// edge on: no point of theirs is under one pixel rather than another.
TEST(PointOnSectionAt, FindsNoPointOnAPlaneSeenEdgeOn) {
    const Drawing drawing = drawingOf(plotParameters(), ViewAngles{0, 0});
    for (const SectionPlane plane : {SectionPlane::Y, SectionPlane::Z}) {
        PlaneSection section;
        section.plane = plane;
        EXPECT_FALSE(pointOnSectionAt(drawing, section, 250, 250));
    }
    PlaneSection faceOn;
    faceOn.plane = SectionPlane::X;
    EXPECT_TRUE(pointOnSectionAt(drawing, faceOn, 250, 250));
}

} // namespace
} // namespace saddleplot
