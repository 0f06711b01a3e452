// The drawing command, as the window's button runs it: the whole way from the fields to the
// picture; and the picture drawn again when it is turned. Core, standard C++ only.
#pragma once

#include "turned_view.h"

namespace saddleplot {

class PlotSurface;
class PlotWindow;

// The drawing command: reads the nine fields and three options of the window, fills in,
// converts, writes back and checks the parameters, and paints the surface into the plot
// image. Bad values end it with a message; conversion and floating-point errors escape it
// as PlotError. decimalSeparator is the locale's, captured once at start-up.
void GRAFIC(PlotWindow& window, char decimalSeparator);

// A finished picture seen another way: its raster wiped black and painted again from its
// drawing, which keeps `view` from now on. Raises what the passes raise: far axes in the
// oblique view, as the drawing command did.
void redrawInView(PlotSurface& surface, const DrawingView& view);

} // namespace saddleplot
