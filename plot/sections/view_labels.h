// The texts of a section's view and the room they take: each label has a box that no other
// label, tick number, mark or the view's edge enters, found beside what it names or, where
// there is no room there, further out on a short leader line. The boxes are estimated rather
// than measured, so that every edition lays a view out alike: from the advances of DejaVu
// Sans, the widest of the common sans-serif faces, and every edition sets its letters at the
// view's letter size inside them.
#pragma once

#include "section_arcs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// A rectangle of the view, pixels, y down.
struct ViewBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    // Whether the two share more than an edge.
    bool overlaps(const ViewBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool within(const ViewBox& outer) const {
        return left >= outer.left && right <= outer.right && top >= outer.top &&
               bottom <= outer.bottom;
    }
    // The box grown by `margin` on every side.
    ViewBox grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

// Which point of a text stands on its place, as SVG's text-anchor names them.
enum class TextAnchor : std::uint8_t { Start, Middle, End };

// A text of the view, placed once for every painter: a tick's number, an axis's name, a mark's
// coordinates, a note or a line of the equation; its baseline through `at`, its letters within
// `box`.
struct ViewLabel {
    VectorPoint at; // pixels
    TextAnchor anchor = TextAnchor::Start;
    std::string text;
    ViewBox box;
};

// The letters' extent above and below the baseline, in ems: DejaVu Sans's, rounded up.
constexpr double kLetterAscent = 0.95, kLetterDescent = 0.25;
// Baseline to baseline of the lines of a text, in ems.
constexpr double kLineSpacing = 1.3;

// The width of a UTF-8 text set at letterSize pixels to the em: no narrower than DejaVu Sans
// sets it, nor than the common sans-serif faces, whose letters are narrower.
double textWidth(std::string_view utf8Text, double letterSize);

// The label with its baseline through `at`, standing there by its anchor, and its box.
ViewLabel labelAt(VectorPoint at, TextAnchor anchor, std::string text, double letterSize);

// A mark's label placed where it covers nothing already placed: beside the mark, else further
// out with a leader line from the mark to the box. `room` is where labels may go, `taken` the
// boxes of labels and marks placed already, `lines` the leader lines drawn already, `curve`
// points of the curve, which a label would rather not cover. None where no place is free.
struct PlacedLabel {
    ViewLabel label;
    std::optional<std::array<VectorPoint, 2>> leader;
};
std::optional<PlacedLabel> placeBeside(VectorPoint mark, double markRadius, std::string text,
                                       double letterSize, bool leftFirst, const ViewBox& room,
                                       const std::vector<ViewBox>& taken,
                                       const std::vector<std::array<VectorPoint, 2>>& lines,
                                       const std::vector<VectorPoint>& curve);

// The lines wrapped to a width at a letter size, between the words only: a bracket's blanks
// are no-break spaces and hold. A word wider than the width alone is broken at its no-break
// spaces, the last resort.
std::vector<std::string> wrappedLines(const std::vector<std::string>& lines, double width,
                                      double letterSize);

} // namespace saddleplot
