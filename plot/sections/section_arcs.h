// The curves of the picture as the mathematics draws them: a parallel projection maps a conic
// to a conic of its kind, so a parabola's arc is exactly one quadratic Bézier segment, a
// straight line a line, and a hyperbola's arc a few cubic segments that follow it within
// kArcTolerance, which is measured on every segment.
#pragma once

#include "drawing.h"
#include "plane_section.h"
#include "turned_view.h"
#include "view_frame.h"
#include "wide_double.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace saddleplot {

// A place in the picture's 500 x 500 units, one unit a pixel of the raster, y down. The
// raster's pixel (c, r) is the square [c, c + 1) x [r, r + 1): a sample that rounds to it
// lies within half a unit of its centre (c + 0.5, r + 0.5).
struct VectorPoint {
    double x = 0;
    double y = 0;
};
constexpr double kPixelCentre = 0.5; // units from a pixel's corner to its centre

// One piece of a path, from where the one before it ended.
struct PathSegment {
    enum class Kind : std::uint8_t { Line, Quadratic, Cubic };
    Kind kind = Kind::Line;
    std::array<VectorPoint, 3> points; // the control points (none, one or two), then the end
    const VectorPoint& end() const { return points[static_cast<std::size_t>(kind)]; }
};

// A path from start through its segments; with none it is a dot at start.
struct VectorPath {
    VectorPoint start;
    std::vector<PathSegment> segments;
};

// A point of the surface relative to the saddle point, as the passes sample it.
using SectionPoint = SpacePoint;

// Largest distance, in units, between a hyperbola's arc and its cubic segments: each segment
// is measured at seven points between its ends, its middle among them, against four fifths
// of it, and halved until it keeps within that.
constexpr double kArcTolerance = 0.03;

// Where the points of the surface land in a picture: an affine map from space, relative to the
// saddle point, to the picture's units, on the wide numbers so that no input overflows on the
// way. The drawing's oblique view is one; a plane seen face on, in its own coordinates, is
// another.
class PictureMap {
public:
    virtual ~PictureMap() = default;
    virtual VectorPoint place(SectionPoint point) const = 0;
    // How far a move through space moves a place: the map's linear part.
    virtual VectorPoint displacement(WideDouble dx, WideDouble dy, WideDouble dz) const = 0;
};

// The drawing's oblique projection: a point lands where the pixel mapping puts it before it
// rounds, a half unit added, so that a point on a pixel's centre lands on its square's centre.
class ObliqueMap final : public PictureMap {
public:
    explicit ObliqueMap(const ViewFrame& frame) : frame_(frame) {}
    VectorPoint place(SectionPoint point) const override;
    VectorPoint displacement(WideDouble dx, WideDouble dy, WideDouble dz) const override;

private:
    const ViewFrame& frame_;
};

// A turned view's projection, placed as the oblique one is: where the pixel mapping puts a
// point before it rounds, a half unit added.
class TurnedMap final : public PictureMap {
public:
    explicit TurnedMap(const TurnedFrame& turned) : turned_(turned) {}
    VectorPoint place(SectionPoint point) const override;
    VectorPoint displacement(WideDouble dx, WideDouble dy, WideDouble dz) const override;

private:
    TurnedFrame turned_;
};

// The map of a drawing's picture, in the view the drawing is seen in; it may refer to the
// drawing's frame, so the drawing outlives it.
std::unique_ptr<PictureMap> pictureMapOf(const Drawing& drawing);

// The most pieces one arc is made of, whatever the numbers: an arc that needs more to follow
// its curve within kArcTolerance has its pieces halved no further. An arc within a picture or
// a view needs a few dozen at most; a bound on every arc is a bound on every file and every
// raster drawn from them, in time and in size.
constexpr int kMostArcPieces = 1024;

// A branch of a conic placed in a picture, as a graph over one coordinate s of its plane, with
// s = 0 where it turns back (a vertex, or the centre of a pair of lines): what its arcs are
// built from, whichever plane it lies in.
class ViewBranch {
public:
    enum class Shape : std::uint8_t { Parabola, Hyperbola, Line };
    virtual ~ViewBranch() = default;
    virtual Shape shape() const = 0;
    virtual VectorPoint at(double s) const = 0;
    // How far the place moves while s moves by step, to first order; a hyperbola's arcs use it.
    virtual VectorPoint velocity(double s, double step) const = 0;
};

// The branch's arc over s0 ... s1, from start to end (its places there), in at most
// kMostArcPieces pieces: a parabola's one quadratic segment, a line's one or two lines, a
// hyperbola's cubics that follow it within kArcTolerance.
VectorPath branchArc(const ViewBranch& branch, double s0, double s1, VectorPoint start,
                     VectorPoint end);

// The section's image from one of its points to another on the same branch, in the order the
// passes sample them: it starts and ends exactly at their places in the picture, in at most
// kMostArcPieces pieces.
VectorPath sectionArc(const PlaneSection& section, const PictureMap& map, SectionPoint first,
                      SectionPoint last);

// A section's branch is a graph over one coordinate s of its plane: y in a plane x = const, x
// in a plane y = const; a level's hyperbola below the saddle's height over x, on the side of
// its real axis y that side (+1, -1) tells, above it over y on the side of x (the pair of
// lines as above it: side +1 is the half lines with x >= 0).
bool branchOverX(const PlaneSection& section);
// The branch's point over s, relative to the saddle point.
SectionPoint branchPoint(const PlaneSection& section, int side, double s);

// The segment's point at t in [0, 1], from the point where it starts.
VectorPoint pointOnSegment(VectorPoint from, const PathSegment& segment, double t);

} // namespace saddleplot
