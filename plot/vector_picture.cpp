// The picture as lines instead of pixels: a canvas that takes the passes' samples and lines
// and keeps them as curves in picture units. Core, standard C++ only.
#include "vector_picture.h"

#include "drawing_passes.h"
#include "readout.h"

#include <cassert>

namespace saddleplot {

namespace {

constexpr double kPixelCentre = 0.5; // units from a pixel's corner to its centre

VectorPoint centreOf(std::int64_t column, std::int64_t row) {
    return {static_cast<double>(column) + kPixelCentre, static_cast<double>(row) + kPixelCentre};
}

} // namespace

VectorCanvas::VectorCanvas(const Drawing& drawing, const TextRenderer& textRenderer)
    : drawing_(drawing), textRenderer_(textRenderer) {
    picture_.transparent = drawing.options.transparentBackground;
}

void VectorCanvas::beginCurve(Curve curve) {
    // The file is not the window: its numbers take a point, whatever the locale.
    picture_.curves.push_back(
        {curve, describeCurve(curve, drawing_, '.').planeText, Pen.Color, {}, {}});
}

VectorCurve& VectorCanvas::current() {
    assert(!picture_.curves.empty() && "the passes begin every curve before they draw it");
    return picture_.curves.back();
}

void VectorCanvas::sample(Branch branch, double x, double y, double z, Rgb colour) {
    // Where the pixel mapping puts the sample before it rounds, on the wide numbers so that no
    // extreme input overflows on the way.
    const auto scaled = drawing_.frame.offsets(x, y, z);
    VectorCurve& curve = current();
    curve.colour = colour;
    const auto at = static_cast<std::size_t>(branch);
    if (curve.branches.size() <= at)
        curve.branches.resize(at + 1);
    curve.branches[at].push_back(
        {ViewFrame::kCentreColumn + scaled.right.stored() + kPixelCentre,
         ViewFrame::kTopRow + scaled.down.stored() + kPixelCentre});
}

void VectorCanvas::MoveTo(std::int64_t column, std::int64_t row) {
    position_ = centreOf(column, row);
}

void VectorCanvas::LineTo(std::int64_t column, std::int64_t row) {
    VectorCurve& curve = current();
    curve.colour = Pen.Color;
    curve.branches.push_back({position_, centreOf(column, row)});
    position_ = centreOf(column, row);
}

void VectorCanvas::TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text) {
    const TextImage text = textRenderer_.render(utf8Text);
    current().letter =
        VectorLetter{std::string(utf8Text),
                     {static_cast<double>(column), static_cast<double>(row)},
                     static_cast<double>(text.width),
                     static_cast<double>(text.height),
                     text.font};
}

VectorPicture vectorPicture(const Drawing& drawing, const TextRenderer& textRenderer) {
    VectorCanvas canvas(drawing, textRenderer);
    paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
    return canvas.picture();
}

} // namespace saddleplot
