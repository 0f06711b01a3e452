/*
 * Collects a drawing as curves instead of pixels: vectorPicture hands a VectorCanvas to
 * paintSurface, whose calls fill a VectorPicture. Samples, lines and letters go to the curve
 * opened last, so beginCurve has to come before them. Of a branch's samples only the first and
 * last points are kept; drawBranches makes them an arc of the curve's section when the next curve
 * begins or finish is called.
 */
#include "vector_picture.h"

#include "drawing_passes.h"
#include "readout.h"

#include <utility>

namespace saddleplot {

namespace {

VectorPoint centreOf(std::int64_t column, std::int64_t row) {
    return {static_cast<double>(column) + kPixelCentre, static_cast<double>(row) + kPixelCentre};
}

} // namespace

VectorCanvas::VectorCanvas(const Drawing& drawing, const TextRenderer& textRenderer)
    : drawing_(drawing), textRenderer_(textRenderer) {
    picture_.transparent = drawing.options.inverted;
}

void VectorCanvas::beginCurve(Curve curve) {
    // Before the push: the ends gathered so far belong to the previous curve, still last in the
    // list, and section_ still describes it.
    drawBranches();
    // The file is not the window: its numbers take a point, whatever the locale.
    picture_.curves.push_back(
        {curve, describeCurve(curve, drawing_, '.').planeText, Pen.Color, {}, {}});
    section_ = sectionOf(curve, drawing_);
}

void VectorCanvas::sample(int branch, double x, double y, double z, Rgb colour) {
    picture_.curves.back().colour = colour;
    const auto number = static_cast<std::size_t>(branch);
    // Branches may start in any order: a first sample on branch 2 makes three slots, 0 and 1 empty
    // until sampled.
    if (ends_.size() <= number)
        ends_.resize(number + 1);
    const SectionPoint point{x, y, z};
    if (ends_[number])
        ends_[number]->last = point;
    else
        ends_[number] = BranchEnds{point, point};
}

void VectorCanvas::drawBranches() {
    if (section_) {
        const ObliqueMap map(drawing_.frame);
        for (const auto& branch : ends_) {
            if (branch) {
                picture_.curves.back().branches.push_back(
                    sectionArc(*section_, map, branch->first, branch->last));
            }
        }
    }
    // Emptied even without a section, so that no end carries over into the next curve.
    ends_.clear();
}

void VectorCanvas::MoveTo(std::int64_t column, std::int64_t row) {
    position_ = centreOf(column, row);
}

void VectorCanvas::LineTo(std::int64_t column, std::int64_t row) {
    VectorCurve& curve = picture_.curves.back();
    curve.colour = Pen.Color;
    // Each line is a branch of its own; position_ then moves to its end, where a following LineTo
    // starts.
    curve.branches.push_back({position_, {{PathSegment::Kind::Line, {centreOf(column, row)}}}});
    position_ = centreOf(column, row);
}

void VectorCanvas::TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text) {
    const TextImage text = textRenderer_.render(utf8Text);
    picture_.curves.back().letter =
        VectorLetter{std::string(utf8Text),
                     {static_cast<double>(column), static_cast<double>(row)},
                     static_cast<double>(text.width),
                     static_cast<double>(text.height),
                     text.font};
}

VectorPicture VectorCanvas::finish() {
    drawBranches();
    // Moves the picture out, so the canvas has nothing left to give after this call.
    return std::move(picture_);
}

VectorPicture vectorPicture(const Drawing& drawing, const TextRenderer& textRenderer) {
    VectorCanvas canvas(drawing, textRenderer);
    paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
    return canvas.finish();
}

std::string_view familyTitle(Family family) {
    switch (family) {
    case Family::XSection:
        return "Сечения плоскостями x = const";
    case Family::Z0Line:
        return "Сечение плоскостью z = z0: пара прямых";
    case Family::LevelBelow:
        return "Сечения плоскостями z = const ниже седловой точки";
    case Family::LevelAbove:
        return "Сечения плоскостями z = const выше седловой точки";
    case Family::Parabola:
        return "Сечение плоскостью y = y0: парабола";
    case Family::Axis:
        return "Оси координат";
    }
    // Reached only by a value that no case names.
    return "";
}

} // namespace saddleplot
