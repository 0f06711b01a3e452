// The slider's stops of each kind of family: the picture's own across the axes, even ones over
// the range at any angle. Form layer, standard C++ only.
#include "family_stops.h"

#include "plot_errors.h"
#include "section_stops.h"
#include "stored_double.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

namespace {

constexpr int kDegreesAcross = 180; // the vertical planes' slider, a stop a degree

} // namespace

int AxisStops::count() const {
    return stopCount(drawing_, plane_);
}

double AxisStops::at(int stop) const {
    return planeAtStop(drawing_, plane_, stop);
}

int AxisStops::nearestTo(double at) const {
    return nearestStop(drawing_, plane_, at);
}

std::optional<int> AxisStops::nextFrom(double at, int direction, int every) const {
    return nextStop(drawing_, plane_, at, direction, every);
}

double EvenStops::at(int stop) const {
    using W = WideDouble;
    const int last = count_ - 1;
    // The ends come back exactly as the range has them, free of rounding, and a single stop never
    // reaches the division by last, which would be zero.
    if (stop <= 0 || last == 0)
        return range_.from;
    if (stop >= last)
        return range_.to;
    return stored(W(range_.from) + (W(range_.to) - W(range_.from)) * W(stop) / W(last));
}

int EvenStops::nearestTo(double at) const {
    const int last = count_ - 1;
    // The negated comparison also sends a NaN to stop 0.
    if (last == 0 || !(at > range_.from))
        return 0;
    if (!(at < range_.to))
        return last;
    // With the range 0 to 180 and 181 stops, 44.6 gives place 44.6 and so stop 45.
    const double place = (at - range_.from) / (range_.to - range_.from) * last;
    return std::clamp(static_cast<int>(std::lround(place)), 0, last);
}

std::optional<int> EvenStops::nextFrom(double at, int direction, int every) const {
    const int last = count_ - 1;
    if (direction > 0) {
        // The comparison is strict, so a plane already on a stop moves on to the next one; every
        // must be positive for the loop to end.
        for (int stop = 0; stop <= last; stop += every)
            if (this->at(stop) > at)
                return stop;
        return std::nullopt;
    }
    // Starts at the highest multiple of every within the stops: last = 180 and every = 50 give
    // 150.
    for (int stop = last / every * every; stop >= 0; stop -= every)
        if (this->at(stop) < at)
            return stop;
    return std::nullopt;
}

EvenStops verticalPlaneStops() {
    return {{0, kDegreesAcross, 1}, kDegreesAcross + 1};
}

EvenStops cuttingPlaneStops(const Drawing& drawing, const CuttingPlane& plane) {
    PlaneRange range;
    // On a PlotError the range keeps its default value, and the error goes no further.
    try {
        range = cuttingPlaneRange(drawing, plane);
    } catch (const PlotError&) {
    }
    // The step count is even, so stop NZ * kStopsPerStep lies midway along the range.
    return {range, range.to > range.from ? 2 * drawing.parameters.NZ * kStopsPerStep + 1 : 1};
}

EvenStops tangentPlaneStops() {
    return {{}, 1};
}

} // namespace saddleplot
