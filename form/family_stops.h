// The explorer slider's stops along the family shown, one kind of stops per family: across the
// axes at the picture's own planes and the tenths between them (section_stops.h), at any angle
// evenly over the family's range. The explorer picks its family's stops once and asks them.
#pragma once

#include "cutting_plane.h"
#include "cutting_plane_view.h"
#include "drawing.h"
#include "plane_section.h"
#include "section_view.h"

#include <optional>

namespace saddleplot {

// The stops 0 ... count() - 1 of a family's planes, the plane growing with the stop: relative
// to the saddle point across the axes, the slider's value (φ or D) at any angle.
class FamilyStops {
public:
    virtual ~FamilyStops() = default;
    virtual int count() const = 0;
    // The plane at a stop; the first and last stops for any stop beyond them.
    virtual double at(int stop) const = 0;
    // The stop nearest to a plane; the nearer end for a plane beyond the range.
    virtual int nearestTo(double at) const = 0;
    // The next stop above (direction +1) or below (-1) a plane, counting only multiples of
    // `every` stops (1 for tenths, kStopsPerStep for the picture's planes); none past the ends.
    virtual std::optional<int> nextFrom(double at, int direction, int every) const = 0;
    // The first and the last stops' planes.
    double from() const { return at(0); }
    double to() const { return at(count() - 1); }
};

// A family across the axes: its stops as section_stops.h has them. The drawing outlives them.
class AxisStops final : public FamilyStops {
public:
    AxisStops(const Drawing& drawing, SectionPlane plane) : drawing_(drawing), plane_(plane) {}
    int count() const override;
    double at(int stop) const override;
    int nearestTo(double at) const override;
    std::optional<int> nextFrom(double at, int direction, int every) const override;

private:
    const Drawing& drawing_;
    SectionPlane plane_;
};

// A family at any angle: `count` stops evenly over the range, its ends the first and the last;
// a single one at the range's start.
class EvenStops final : public FamilyStops {
public:
    EvenStops(PlaneRange range, int count) : range_(range), count_(count) {}
    int count() const override { return count_; }
    double at(int stop) const override;
    int nearestTo(double at) const override;
    std::optional<int> nextFrom(double at, int direction, int every) const override;
    const PlaneRange& range() const { return range_; }

private:
    PlaneRange range_;
    int count_;
};

// The vertical planes' φ in degrees, from 0 to 180, a stop a degree.
EvenStops verticalPlaneStops();
// D of A·x + B·y + C·z = D over the range where the plane meets the drawn region, in
// 2·NZ·kStopsPerStep steps; a single stop where the range is empty or leaves the double range.
EvenStops cuttingPlaneStops(const Drawing& drawing, const CuttingPlane& plane);
// The tangent plane stays at its point: a single stop.
EvenStops tangentPlaneStops();

} // namespace saddleplot
