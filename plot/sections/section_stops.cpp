// The explorer slider's stops: the picture's own planes, taken from the formulas the passes
// cut their sections with, and tenths between them.
#include "section_stops.h"

#include "drawing_passes.h"
#include "wide_double.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

using W = WideDouble;

// The picture's steps on each side of the plane through the saddle point.
std::int32_t stepsEachSide(const Drawing& drawing, SectionPlane plane) {
    return plane == SectionPlane::Z ? drawing.parameters.NZ : drawing.parameters.NX;
}

// The family's plane at a step from the saddle's plane, -steps ... steps, as the picture
// places it: sections x = I*P/NX (turned round when P is negative, so that the value grows
// with the step), levels I*Q/NZ below the saddle and I*H/NZ above it, and for y the width V
// in as many steps as there are sections across Ox.
double planeAtStep(const Drawing& drawing, SectionPlane plane, std::int32_t step) {
    const PlotParameters& p = drawing.parameters;
    switch (plane) {
    case SectionPlane::X:
        return passes::sectionX(p, p.P < 0 ? -step : step);
    case SectionPlane::Y:
        return stored(W(step) * W(drawing.frame.V) / W(p.NX));
    case SectionPlane::Z:
        break;
    }
    if (step < 0)
        return passes::levelBelow(p, -step);
    return step == 0 ? 0.0 : passes::levelAbove(p, drawing.frame, step);
}

} // namespace

int stopCount(const Drawing& drawing, SectionPlane plane) {
    return 2 * stepsEachSide(drawing, plane) * kStopsPerStep + 1;
}

double planeAtStop(const Drawing& drawing, SectionPlane plane, int stop) {
    stop = std::clamp(stop, 0, stopCount(drawing, plane) - 1);
    const int fromSaddle = stop - stepsEachSide(drawing, plane) * kStopsPerStep;
    // Floor division: the step at or below the stop, and the tenths past it.
    const int step = fromSaddle >= 0 ? fromSaddle / kStopsPerStep
                                     : -((-fromSaddle + kStopsPerStep - 1) / kStopsPerStep);
    const int tenths = fromSaddle - step * kStopsPerStep;
    const double low = planeAtStep(drawing, plane, step);
    if (tenths == 0)
        return low;
    const double high = planeAtStep(drawing, plane, step + 1);
    return stored(W(low) + (W(high) - W(low)) * W(tenths) / W(kStopsPerStep));
}

namespace {

// The first stop whose plane lies above `at` (or the count, if none does).
int firstStopAbove(const Drawing& drawing, SectionPlane plane, double at) {
    int low = 0, high = stopCount(drawing, plane);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (planeAtStop(drawing, plane, middle) > at)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The last stop whose plane lies below `at` (or -1, if none does).
int lastStopBelow(const Drawing& drawing, SectionPlane plane, double at) {
    int low = -1, high = stopCount(drawing, plane) - 1;
    while (low < high) {
        const int middle = high - (high - low) / 2;
        if (planeAtStop(drawing, plane, middle) < at)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

int nearestStop(const Drawing& drawing, SectionPlane plane, double at) {
    const int count = stopCount(drawing, plane);
    const int above = firstStopAbove(drawing, plane, at);
    if (above == 0)
        return 0;
    if (above == count)
        return count - 1;
    const double below = planeAtStop(drawing, plane, above - 1);
    return at - below <= planeAtStop(drawing, plane, above) - at ? above - 1 : above;
}

std::optional<int> nextStop(const Drawing& drawing, SectionPlane plane, double at, int direction,
                            int every) {
    const int count = stopCount(drawing, plane);
    if (direction > 0) {
        int stop = firstStopAbove(drawing, plane, at);
        stop = (stop + every - 1) / every * every;
        if (stop >= count)
            return std::nullopt;
        return stop;
    }
    const int stop = lastStopBelow(drawing, plane, at);
    if (stop < 0)
        return std::nullopt;
    return stop / every * every;
}

} // namespace saddleplot
