// What a picture is drawn from: the converted parameters, the view frame and the options.
#pragma once

#include "palette.h"
#include "plot_parameters.h"
#include "turned_view.h"
#include "view_frame.h"

#include <cstdint>

namespace saddleplot {

// The three options of the window and the choices of the picture's menu, as the passes need
// them, and the way the picture is seen.
struct DrawingOptions {
    bool axes = false;                // "Оси"
    bool highlightSaddleLines = true; // "z = z0"
    bool transparentBackground = false; // "inv": the background shows the window behind it
    PaletteChoice palette = PaletteChoice::Standard;
    // «Прямолинейные образующие»: the straight lines of each family drawn over the picture,
    // 0 ... kMostRulings; none by default.
    std::int32_t rulings = 0;
    DrawingView view = {}; // the oblique view unless turned
};

// Everything a picture was drawn from: what the readout explains it with, and what a
// vector copy of it is drawn again from.
struct Drawing {
    PlotParameters parameters;
    ViewFrame frame;
    DrawingOptions options;
};

} // namespace saddleplot
