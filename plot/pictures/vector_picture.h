// The picture as lines instead of pixels, for print: the same curves in the same projection,
// each branch of a curve drawn exactly from the first sample the raster paints of it to the
// last one; with hidden lines, each stretch of a branch that is seen, and apart from them the
// stretches hidden, which paper shows dashed. Core, standard C++ only.
#pragma once

#include "curve.h"
#include "drawing.h"
#include "plane_section.h"
#include "plot_surface.h"
#include "section_arcs.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// An axis letter on its white box, as the raster sets it.
struct VectorLetter {
    std::string text;
    VectorPoint topLeft;
    double width = 0, height = 0; // units
    TextFont font;
};

// One curve: its branches (a level's halves or quarters, the parabola's halves, one for a
// section) as paths, or a straight line as a path of one line, with an axis's letter. A
// straight line of the surface runs exactly from its first sample to its last. Where the
// surface hides parts of a curve, branches holds the stretches seen and hidden the others.
struct VectorCurve {
    Curve curve;
    std::string title; // its plane in the user's coordinates, "x = 0.35"; an axis's name
    Rgb colour = colors::kBlack;
    std::vector<VectorPath> branches;
    std::optional<VectorLetter> letter;
    std::vector<VectorPath> hidden;
};

// The curves in the order they are drawn, later ones over earlier ones; a family's curves
// follow one another.
struct VectorPicture {
    std::vector<VectorCurve> curves;
    bool transparent = false; // no background: "inv"
};

// Takes the passes' lines, and of each branch of a curve its first and last sample (of each
// stretch seen or hidden), as a VectorPicture; the pixels it is told about are the raster's
// business and go nowhere.
class VectorCanvas {
public:
    VectorCanvas(const Drawing& drawing, const TextRenderer& textRenderer);

    SurfacePen Pen;
    void beginCurve(Curve curve);
    void SetPixel(std::int64_t, std::int64_t, Rgb) {}
    void sample(Branch branch, double x, double y, double z, Rgb colour);
    void hiddenSample(Branch branch, double x, double y, double z, Rgb colour);
    void MoveTo(std::int64_t column, std::int64_t row);
    void LineTo(std::int64_t column, std::int64_t row);
    void hiddenLine(std::int64_t fromColumn, std::int64_t fromRow, std::int64_t toColumn,
                    std::int64_t toRow);
    void TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text);

    // The picture once the passes are done.
    VectorPicture finish();

private:
    // The curve begun last: every sample, line and letter belongs to one.
    VectorCurve& current();
    void takeSample(Branch branch, SectionPoint point, bool hidden, Rgb colour);
    // The branches of the curve begun last, from its samples so far.
    void drawBranches();

    const Drawing& drawing_;
    const TextRenderer& textRenderer_;
    const std::unique_ptr<PictureMap> map_; // the drawing's view
    VectorPicture picture_;
    VectorPoint position_;
    std::optional<PlaneSection> section_; // of the curve begun last
    bool straight_ = false;               // the curve begun last is a straight line
    // A stretch of a branch, seen or hidden, from its first sample to its last.
    struct Stretch {
        SectionPoint first, last;
        bool hidden = false;
    };
    std::vector<std::vector<Stretch>> stretches_; // of its branches, by number, in order
};

// The picture of a drawing as lines; raises what the raster's drawing raises (far axes).
VectorPicture vectorPicture(const Drawing& drawing, const TextRenderer& textRenderer);

} // namespace saddleplot
