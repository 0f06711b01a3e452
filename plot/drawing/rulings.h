// The surface's straight lines: through every point of it pass two lines that lie on it
// wholly, one of each family. Their geometry, the ones the picture shows, and the stretch of
// each within the drawn region. Core, standard C++ only.
#pragma once

#include "plot_parameters.h"
#include "view_frame.h"
#include "wide_double.h"

#include <cstdint>
#include <optional>

namespace saddleplot {

// A point or a direction in space: relative to the saddle point, or in the user's coordinates,
// as each use says.
struct SpaceVector {
    double x = 0, y = 0, z = 0;
};

// −0 made +0, so that no text writes "−0": the sum is exact for every other value.
inline double withoutNegativeZero(double value) {
    return value + 0.0;
}

// The direction of (x, y, z), not all 0, as a unit vector: formed on the wide numbers, so that
// no component overflows on the way, and rounded once.
SpaceVector unitVector(WideDouble x, WideDouble y, WideDouble z);

// Relative to the saddle point, with s = x/a and w = y/b the surface is z = s² − w² =
// (s − w)(s + w), so that
//   the first family:  s − w = k, z = k·(s + w),
//   the second family: s + w = k, z = k·(s − w).
// Along a line of either family t = s = x/a runs, the coordinate across the drawn strip: the
// line is t ↦ (a·t, ±b·(t − k), k·(2t − k)), + for the first family. Every line crosses the
// plane x = x0, at t = 0.
enum class RulingFamily : std::uint8_t { First = 1, Second = 2 };

struct Ruling {
    RulingFamily family = RulingFamily::First;
    double k = 0;
};

// The lines of each family the picture shows with «Прямолинейные образующие»: 10 unless the
// user asks for another count, at most kMostRulings.
constexpr std::int32_t kDefaultRulings = 10;
constexpr std::int32_t kMostRulings = 100;

// The line of a family through the surface's point over (x, y), relative to the saddle point:
// k = x/a − y/b for the first family, x/a + y/b for the second. Throws FloatingPointOverflow
// where k lies beyond the double range.
Ruling rulingThrough(double A, double B, RulingFamily family, double x, double y);

// The line's point at t, relative to the saddle point, each coordinate formed on the wide
// numbers and rounded once. Throws FloatingPointOverflow beyond the double range.
SpaceVector rulingPoint(double A, double B, const Ruling& line, double t);
// Where t lies along the line at the surface's point over (x, y): x/a.
double rulingParameterAt(double A, const Ruling& line, double x);
// The unit vector along the line toward growing t (and growing x): (a, ±b, 2k) made unit.
SpaceVector rulingDirection(double A, double B, const Ruling& line);

// The drawn region is the surface over the strip |x − x0| ≤ |P| down to the plane z = q:
// relative to the saddle point, |x| ≤ P and z ≥ Q (its width |y| ≤ V follows). Its lines of
// either family have |k| < P/a + V/b: the corners (±P, ∓V, Q) and (±P, ±V, Q) are the ends of
// the range, where a line only touches the region.
double rulingReach(const PlotParameters& parameters, const ViewFrame& frame);

// The picture's line number `index` (1 ... count) of a family: k = (2·index − count − 1)·R/(count
// + 1) with R the reach, so that the count lines split the range into equal steps, the corners
// a step beyond the first and the last (an odd count has the line k = 0 of z = z0 among them).
Ruling pictureRuling(const PlotParameters& parameters, const ViewFrame& frame, RulingFamily family,
                     std::int32_t index, std::int32_t count);

// The part of a line within the drawn region, as the t of its ends: |t| ≤ P/a and
// k·(2t − k) ≥ Q, a segment, since both bounds are linear in t; each end is its value formed
// on the wide numbers and rounded once. None where the line misses the region.
struct RulingStretch {
    double first = 0, last = 0;
};
std::optional<RulingStretch> drawnStretch(const PlotParameters& parameters, const Ruling& line);

// The picture samples a stretch in this many equal steps, both ends included: a line of the
// drawn region is never longer than the picture's diagonal, under 700 pixels.
constexpr int kRulingSteps = 1000;
// The t of sample `step` (0 ... kRulingSteps): exactly the stretch's ends at 0 and kRulingSteps.
double stretchSample(const RulingStretch& stretch, int step);

} // namespace saddleplot
