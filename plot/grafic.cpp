/*
 * Draws one complete plot: the window's parameters give a view frame, and both go to each drawing
 * pass in a fixed order.
 */
#include "grafic.h"

#include "drawing_passes.h"
#include "plot_window.h"

namespace saddleplot {

void GRAFIC(PlotWindow& window, char decimalSeparator) {
    const auto parameters = readPlotParameters(window, decimalSeparator);
    // Without parameters it stops here, before setting transparency or running a pass.
    if (!parameters)
        return;
    const PlotParameters& p = *parameters;
    const ViewFrame frame = ViewFrame::from(p);

    window.setTransparent(window.optionChecked(Option::CheckBox3));
    PlotSurface& surface = window.surface();

    passes::sectionsAcrossOx(surface, p, frame);
    // CheckBox3 steers this pass as well as the window's transparency above.
    passes::linesOfSaddleLevel(surface, p, frame, window.optionChecked(Option::CheckBox2),
                               window.optionChecked(Option::CheckBox3));
    passes::levelsBelowSaddle(surface, p, frame);
    passes::levelsAboveSaddle(surface, p, frame);
    passes::parabolaOfSaddlePlane(surface, p, frame);
    if (window.optionChecked(Option::CheckBox1))
        passes::axes(surface, p, frame);
}

} // namespace saddleplot
