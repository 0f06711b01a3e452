// The drawing command, as the window's button runs it: the whole way from the fields to the
// picture. Core, standard C++ only.
#pragma once

namespace saddleplot {

class PlotWindow;

// The drawing command: reads the nine fields and three options of the window, fills in,
// converts, writes back and checks the parameters, and paints the surface into the plot
// image. Bad values end it with a message; conversion and floating-point errors escape it
// as PlotError. decimalSeparator is the locale's, captured once at start-up.
void GRAFIC(PlotWindow& window, char decimalSeparator);

} // namespace saddleplot
