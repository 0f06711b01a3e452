// The steps every section view is built by, whatever its plane: the view set on its frame, a
// branch's curve cut into runs inside the drawn region, beyond it and out of the view, a line
// through a centre clipped to the view, and the labels laid out. The views across the axes and
// the views of a plane at any angle share them.
#pragma once

#include "section_frame.h"
#include "section_view.h"

#include <cstdint>
#include <functional>

namespace saddleplot {

enum class Where : std::uint8_t { Outside, Beyond, Inside }; // the view; the drawn region

// The view of width x height on the frame, with no curve yet.
SectionView viewOnFrame(const SectionFrame& frame, double width, double height, double letterSize);

// The branch over s from sFrom to sTo, as runs of the curve: solid where whereAt tells it
// inside the drawn region, dashed beyond it, none outside the view; arc(s0, s1) draws a run.
// The branch turns back at s = 0 at most once.
void addBranchRuns(SectionView& view, double sFrom, double sTo,
                   const std::function<Where(double)>& whereAt,
                   const std::function<VectorPath(double, double)>& arc);

// The part of the line through (centreU, centreW) along (du, dw) inside the box, as an
// asymptote; place puts a point of the plane in the view.
void addLineThrough(SectionView& view, const PlaneBox& box, double centreU, double centreW,
                    double du, double dw, const std::function<VectorPoint(double, double)>& place);

// Every label: the axes' names, the stretch's note, the ticks' numbers and the marks'
// coordinates, none over another, a mark or the view's edge.
void layOutLabels(SectionView& view, const SectionFrame& frame, char separator);

} // namespace saddleplot
