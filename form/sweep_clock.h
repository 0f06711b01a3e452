// The clock of the explorer's sweep on screen: where the plane is at each moment while «Пуск»
// plays, going back and forth over its range, one way in kSweepSecondsOneWay.
#pragma once

namespace saddleplot {

class SweepClock {
public:
    // The sweep sets out at `now` (a steady clock, in seconds) from the plane `at` of the range
    // from ... to (to > from), turning at the end it stands on; between the ends, it goes on the
    // way the last sweep set out, at first up the range.
    void start(double now, double at, double from, double to);
    // The plane at `now`, in the range from ... to: the ends exactly at the turns.
    double planeAt(double now, double from, double to) const;

private:
    double start_ = 0;  // when the sweep set out, from
    double setOut_ = 0; // this fraction of the range
    int direction_ = 1; // up the range or down it
};

} // namespace saddleplot
