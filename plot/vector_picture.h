// The picture as lines instead of pixels, for print: the same samples of the same curves in
// the same projection, each curve a polyline through its samples' unrounded positions.
#pragma once

#include "curve.h"
#include "drawing.h"
#include "plot_surface.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// A place in the picture's 500 x 500 units, one unit a pixel of the raster, y down. The
// raster's pixel (c, r) is the square [c, c + 1) x [r, r + 1): a sample that rounds to it
// lies within half a unit of its centre (c + 0.5, r + 0.5).
struct VectorPoint {
    double x = 0;
    double y = 0;
};

// An axis letter on its white box, as the raster sets it.
struct VectorLetter {
    std::string text;
    VectorPoint topLeft;
    double width = 0, height = 0; // units
    TextFont font;
};

// One curve: its branches (a level's halves or quarters, the parabola's halves, one for a
// section) as polylines, or a straight line as a polyline of two points, with an axis's letter.
struct VectorCurve {
    Curve curve;
    std::string title; // its plane in the user's coordinates, "x = 0.35"; an axis's name
    Rgb colour = colors::kBlack;
    std::vector<std::vector<VectorPoint>> branches;
    std::optional<VectorLetter> letter;
};

// The curves in the order they are drawn, later ones over earlier ones; a family's curves
// follow one another.
struct VectorPicture {
    std::vector<VectorCurve> curves;
    bool transparent = false; // no background: "inv"
};

// Takes the passes' samples and lines as a VectorPicture; the pixels it is told about are the
// raster's business and go nowhere.
class VectorCanvas {
public:
    VectorCanvas(const Drawing& drawing, const TextRenderer& textRenderer);

    SurfacePen Pen;
    void beginCurve(Curve curve);
    void SetPixel(std::int64_t, std::int64_t, Rgb) {}
    void sample(Branch branch, double x, double y, double z, Rgb colour);
    void MoveTo(std::int64_t column, std::int64_t row);
    void LineTo(std::int64_t column, std::int64_t row);
    void TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text);

    const VectorPicture& picture() const { return picture_; }

private:
    // The curve begun last: every sample and line belongs to one.
    VectorCurve& current();

    const Drawing& drawing_;
    const TextRenderer& textRenderer_;
    VectorPicture picture_;
    VectorPoint position_;
};

// The picture of a drawing as lines; raises what the raster's drawing raises (far axes).
VectorPicture vectorPicture(const Drawing& drawing, const TextRenderer& textRenderer);

} // namespace saddleplot
