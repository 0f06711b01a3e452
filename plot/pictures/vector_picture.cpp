// The picture as lines instead of pixels: a canvas that takes the passes' lines and the ends
// of each branch's samples, and draws every branch as the exact arc of its section. Core,
// standard C++ only.
#include "vector_picture.h"

#include "drawing_passes.h"
#include "readout.h"

#include <cassert>
#include <utility>

namespace saddleplot {

namespace {

// Lines join the middles of pixels, so both indices are shifted by the same offset from the
// pixel's corner.
VectorPoint centreOf(std::int64_t column, std::int64_t row) {
    return {static_cast<double>(column) + kPixelCentre, static_cast<double>(row) + kPixelCentre};
}

} // namespace

// Keeps references to the drawing and the text renderer, so both must outlive the canvas.
VectorCanvas::VectorCanvas(const Drawing& drawing, const TextRenderer& textRenderer)
    : drawing_(drawing), textRenderer_(textRenderer), map_(pictureMapOf(drawing)) {
    picture_.transparent = drawing.options.transparentBackground;
}

void VectorCanvas::beginCurve(Curve curve) {
    // The previous curve's stretches must become paths while it is still the last in the picture
    // and section_ and straight_ still describe it. Before the first curve there are no stretches,
    // so nothing is touched.
    drawBranches();
    // The file is not the window: its numbers take a point, whatever the locale.
    picture_.curves.push_back(
        {curve, describeCurve(curve, drawing_, '.').planeText, Pen.Color, {}, {}, {}});
    section_ = sectionOf(curve, drawing_);
    straight_ = rulingOf(curve, drawing_).has_value();
}

// The reference holds only until beginCurve appends another curve, which may move the vector's
// storage.
VectorCurve& VectorCanvas::current() {
    assert(!picture_.curves.empty() && "the passes begin every curve before they draw it");
    return picture_.curves.back();
}

void VectorCanvas::sample(Branch branch, double x, double y, double z, Rgb colour) {
    takeSample(branch, {x, y, z}, false, colour);
}

void VectorCanvas::hiddenSample(Branch branch, double x, double y, double z, Rgb colour) {
    takeSample(branch, {x, y, z}, true, colour);
}

// Keeps only the ends of each run of equal visibility. Samples s1, s2 seen, s3 hidden, s4 seen
// give the stretches s1-s2, s3-s3 and s4-s4; the gaps between them are not bridged.
void VectorCanvas::takeSample(Branch branch, SectionPoint point, bool hidden, Rgb colour) {
    current().colour = colour;
    const auto number = static_cast<std::size_t>(branch);
    // Branches may arrive interleaved, as each has its own list; a number skipped over keeps an
    // empty one.
    if (stretches_.size() <= number)
        stretches_.resize(number + 1);
    std::vector<Stretch>& stretches = stretches_[number];
    if (!stretches.empty() && stretches.back().hidden == hidden)
        stretches.back().last = point;
    else
        stretches.push_back({point, point, hidden});
}

void VectorCanvas::drawBranches() {
    for (const std::vector<Stretch>& branch : stretches_) {
        for (const Stretch& stretch : branch) {
            std::vector<VectorPath>& paths = stretch.hidden ? current().hidden : current().branches;
            // The exact section is preferred to the straight line. A curve that is neither gets no
            // path from its samples.
            if (section_) {
                paths.push_back(sectionArc(*section_, *map_, stretch.first, stretch.last));
            } else if (straight_) {
                const VectorPoint from = map_->place(stretch.first), to = map_->place(stretch.last);
                paths.push_back({from, {{PathSegment::Kind::Line, {to, {}, {}}}}});
            }
        }
    }
    // Without this the next call would draw the same stretches again, into another curve.
    stretches_.clear();
}

void VectorCanvas::MoveTo(std::int64_t column, std::int64_t row) {
    position_ = centreOf(column, row);
}

// Each call adds a separate path of one segment and moves the position to its end, so that
// successive calls join up. The colour belongs to the whole curve: the last line or sample sets
// it.
void VectorCanvas::LineTo(std::int64_t column, std::int64_t row) {
    VectorCurve& curve = current();
    curve.colour = Pen.Color;
    curve.branches.push_back({position_, {{PathSegment::Kind::Line, {centreOf(column, row)}}}});
    position_ = centreOf(column, row);
}

// Takes both ends itself and leaves the position and the curve's colour alone.
void VectorCanvas::hiddenLine(std::int64_t fromColumn, std::int64_t fromRow, std::int64_t toColumn,
                              std::int64_t toRow) {
    current().hidden.push_back({centreOf(fromColumn, fromRow),
                                {{PathSegment::Kind::Line, {centreOf(toColumn, toRow)}}}});
}

void VectorCanvas::TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text) {
    // Rendered only for its size and font; the text itself is stored as characters.
    const TextImage text = textRenderer_.render(utf8Text);
    current().letter =
        VectorLetter{std::string(utf8Text),
                     {static_cast<double>(column), static_cast<double>(row)},
                     static_cast<double>(text.width),
                     static_cast<double>(text.height),
                     text.font};
}

VectorPicture VectorCanvas::finish() {
    // No beginCurve follows the last curve, so its stretches are drawn here. The picture is then
    // moved out, which ends the canvas's use.
    drawBranches();
    return std::move(picture_);
}

VectorPicture vectorPicture(const Drawing& drawing, const TextRenderer& textRenderer) {
    VectorCanvas canvas(drawing, textRenderer);
    paintSurface(canvas, drawing.parameters, drawing.frame, drawing.options);
    return canvas.finish();
}

} // namespace saddleplot
