// The drawing command: the parameters read and checked, the frame and options taken, and the
// passes run on the window's raster; and the same passes again for a picture seen anew.
#include "grafic.h"

#include "drawing_passes.h"
#include "plot_window.h"
#include "rulings.h"

#include <algorithm>

namespace saddleplot {

void GRAFIC(PlotWindow& window, char decimalSeparator) {
    const auto parameters = readPlotParameters(window, decimalSeparator);
    if (!parameters)
        return;
    const PlotParameters& p = *parameters;
    const ViewFrame frame = ViewFrame::from(p);

    const DrawingOptions options{window.optionChecked(Option::CheckBox1),
                                 window.optionChecked(Option::CheckBox2),
                                 window.optionChecked(Option::CheckBox3), window.palette(),
                                 std::clamp(window.rulings(), 0, kMostRulings), window.view()};
    window.setTransparent(options.transparentBackground);
    PlotSurface& surface = window.surface();
    surface.drawing = Drawing{p, frame, options};
    paintSurface(surface, p, frame, options);
}

void redrawInView(PlotSurface& surface, const DrawingView& view) {
    Drawing drawing = surface.drawing.value();
    drawing.options.view = view;
    surface.drawing = drawing;
    surface.wipe();
    paintSurface(surface, drawing.parameters, drawing.frame, drawing.options);
}

} // namespace saddleplot
