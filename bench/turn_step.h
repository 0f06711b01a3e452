// One step of a drag that turns the picture: the pressed picture drawn again, its raster wiped,
// a degree further round. The native benchmark and the browser's timing run both step through
// this, so that their figures compare with each other and with a press.
#pragma once

#include "grafic.h"
#include "test_window.h"

namespace saddleplot::bench {

class TurnSteps {
public:
    // The default fields but the counts, seen from 30 degrees above, hidden lines or not.
    TurnSteps(const char* acrossOx, const char* acrossOz, bool hiddenLines)
        : hiddenLines_(hiddenLines) {
        window_.text(Field::Edit8) = acrossOx;
        window_.text(Field::Edit9) = acrossOz;
        GRAFIC(window_, '.');
    }
    void step() {
        azimuth_ += 1;
        redrawInView(*window_.raster, {ViewAngles{azimuth_, 30}, hiddenLines_});
    }
    const PlotSurface& picture() const { return *window_.raster; }

private:
    testing::TestWindow window_;
    bool hiddenLines_;
    double azimuth_ = -60;
};

} // namespace saddleplot::bench
