// The sweep's clock: a fraction of the range from the time gone by, along a cycle up and down
// it. Form layer, standard C++ only.
#include "sweep_clock.h"

#include "stored_double.h"
#include "sweep_frames.h"

#include <algorithm>
#include <cmath>

namespace saddleplot {

void SweepClock::start(double now, double at, double from, double to) {
    setOut_ = std::clamp((at - from) / (to - from), 0.0, 1.0);
    if (setOut_ >= 1)
        direction_ = -1;
    else if (setOut_ <= 0)
        direction_ = 1;
    start_ = now;
}

double SweepClock::planeAt(double now, double from, double to) const {
    using W = WideDouble;
    // Along a cycle of 2: up the range over [0, 1], down it over [1, 2].
    const double setOut = direction_ > 0 ? setOut_ : 2 - setOut_;
    const double cycle = std::fmod(setOut + std::max(0.0, now - start_) / kSweepSecondsOneWay, 2.0);
    const double fraction = cycle <= 1 ? cycle : 2 - cycle;
    return fraction <= 0   ? from
           : fraction >= 1 ? to
                           : stored(W(from) + (W(to) - W(from)) * W(fraction));
}

} // namespace saddleplot
