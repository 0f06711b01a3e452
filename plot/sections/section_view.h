// A section seen face on, in its own plane: what its picture holds, as a description that the
// window, the page and the renderer paint alike. The planes of a family sweep a range fixed by
// the drawing, and the view's scale is fixed for the whole range, so that the curve moves and
// changes shape rather than being rescaled at each step.
#pragma once

#include "colours.h"
#include "drawing.h"
#include "plane_section.h"
#include "section_arcs.h"
#include "section_frame.h"
#include "view_labels.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

// A family's planes for a drawing, relative to the saddle point: x from -|P| to |P|, y across
// the drawn region's width (-V ... V), z from the lower plane Q to the top of the drawn region
// H. The step is the spacing of the family's planes in the picture: P/NX across Ox, as many
// steps across the width in y, and for z the range in as many steps as the picture has levels
// (2*NZ).
struct PlaneRange {
    double from = 0, to = 0;
    double step = 0;
};
PlaneRange planeRange(const Drawing& drawing, SectionPlane plane);

// The size of a section's view in the explorer, in its saved files and in the renderer's,
// above the caption that files add under it; and its letters'.
constexpr int kSectionViewWidth = 500, kSectionViewHeight = 400; // pixels
constexpr double kSectionViewLetterSize = 12;                    // pixels to the em

// A point of the section marked and labelled with its coordinates: a vertex or the centre.
struct ViewMark {
    VectorPoint at;
    std::string label;
};
constexpr double kMarkRadius = 3; // pixels, of the black disc on a marked point

// The colours a view is painted in, by every painter; the palette of a GIF holds each of them
// exactly.
namespace view_colours {
constexpr Rgb kPaper = 0xFFFFFF, kInk = 0x000000, kCurve = 0xC00000, kAsymptote = 0x808080;
} // namespace view_colours

// Dashes along a path's arc length, pixels drawn then pixels left out, starting afresh on each
// path: the curve beyond the drawn region, and the asymptotes.
struct ViewDashes {
    double on = 0, off = 0;
};
constexpr ViewDashes kBeyondDashes{6, 4}, kAsymptoteDashes{4, 4};

// How the view's lines and letters are set wherever they are drawn. Its raster draws every line
// a pixel wide and its letters in the edition's own face at letterSize.
struct ViewLook {
    std::string_view fontFamily = "sans-serif";
    double letterSize = kSectionViewLetterSize; // pixels, the em of every label
    double axisWidth = 1;    // pixels, the axes, their ticks and the leader lines
    double curveWidth = 1.5; // pixels, the curve and the asymptotes
};

struct SectionView {
    ViewLook look;
    double width = 0, height = 0;             // pixels
    VectorPoint plotTopLeft, plotBottomRight; // the plotted area, pixels
    // Pixels per unit across and up: one scale, so that the section keeps its true shape, but
    // where the drawn region would be narrower than a tenth of the view along an axis; that
    // axis is then stretched by a round factor, and a note says so.
    std::array<double, 2> scale{};
    std::array<ViewAxis, 2> axes;       // across, then up
    std::vector<VectorPath> solid;      // the curve inside the drawn region of the surface
    std::vector<VectorPath> dashed;     // the curve beyond it, within the view
    std::vector<VectorPath> asymptotes; // a hyperbola's, dashed
    std::vector<ViewMark> marks;
    // Every text with the room it takes, no two overlapping and all within the view: the
    // ticks' numbers, the axes' names, the stretch's note, the marks' coordinates, and the
    // caption's lines where there is one.
    std::vector<ViewLabel> labels;
    std::vector<std::array<VectorPoint, 2>> leaders; // from a mark to its label moved away
    std::string planeText;                           // "z = 0,6125"
    std::vector<std::string> equation; // the canonical equation and its elements, a line each
};

// The view of the section of the drawing's surface by the plane at `at` (relative to the
// saddle point), width x height pixels with its letters at letterSize. Throws
// FloatingPointOverflow where the section or its elements leave the double range.
SectionView sectionView(const Drawing& drawing, SectionPlane plane, double at, double width,
                        double height, char decimalSeparator,
                        double letterSize = kSectionViewLetterSize);
// The same at kSectionViewWidth x kSectionViewHeight, as the explorer shows it.
inline SectionView sectionView(const Drawing& drawing, SectionPlane plane, double at,
                               char decimalSeparator) {
    return sectionView(drawing, plane, at, kSectionViewWidth, kSectionViewHeight, decimalSeparator);
}

// The caption under a view in a file or a sweep's frame: the plane, then the canonical equation
// and its elements, wrapped to the width at the letter size.
std::vector<std::string> captionLines(const std::string& planeText,
                                      const std::vector<std::string>& equation, double width,
                                      double letterSize);
// The height that many lines of caption take under the plotted area.
double captionHeight(std::size_t lines, double letterSize);
// The caption's lines set under the view's plotted area, the view grown to hold them and at
// least `leastLines` lines.
void putCaptionUnder(SectionView& view, const std::vector<std::string>& lines,
                     std::size_t leastLines = 0);

// The view as it is saved, from the explorer, the renderer and the page: kSectionViewWidth x
// kSectionViewHeight with its caption under it.
SectionView savedSectionView(const Drawing& drawing, SectionPlane plane, double at,
                             char decimalSeparator);

} // namespace saddleplot
