// The main form's handlers, the same in the window and the page: the drawing command, the
// wiping of a stale picture and the key filter carried out. Form layer: no toolkit.
#include "form_handlers.h"

#include "grafic.h"
#include "key_action.h"
#include "plot_surface.h"

namespace saddleplot {

FormHandlers::FormHandlers(PlotWindow& window, FormControls& controls, char decimalSeparator)
    : window_(window), controls_(controls), decimalSeparator_(decimalSeparator) {}

void FormHandlers::drawPlot() {
    try {
        GRAFIC(window_, decimalSeparator_);
    } catch (...) {
        // What was painted before the error stays on screen behind the report.
        controls_.drawingEnded();
        throw;
    }
    wholePictureShown();
}

void FormHandlers::changeView(const DrawingView& view) {
    try {
        controls_.setView(view);
    } catch (...) {
        // Stopped part way, as a press stopped by far axes: no whole picture to explore, where
        // the explorer's was a picture seen otherwise.
        controls_.drawingEnded();
        controls_.pictureGone();
        throw;
    }
    wholePictureShown();
}

void FormHandlers::wholePictureShown() {
    controls_.drawingEnded();
    // Only a whole picture: one stopped part way by an error never gets here, and one stopped
    // by a message leaves no raster.
    const PlotSurface* raster = controls_.raster();
    if (raster && raster->drawing)
        controls_.pictureShown(*raster);
    else
        controls_.pictureGone();
}

void FormHandlers::clearPlot() {
    controls_.dropRaster();
    controls_.pictureGone();
}

bool FormHandlers::filterKey(Field field, char32_t character, bool fieldDeletesBackspace) {
    const KeyAction action = keyAction(field, window_.fieldText(field), character);
    switch (action.verdict) {
    case KeyVerdict::Swallow:
        return true;
    case KeyVerdict::Through:
        // A backspace character the field does not delete by itself (Ctrl+H) is done here,
        // and the field must not see it.
        if (character == kBackspace && !fieldDeletesBackspace) {
            controls_.deleteBackward(field);
            return true;
        }
        return false;
    case KeyVerdict::FocusField:
        window_.focusField(action.focusTo);
        return false;
    case KeyVerdict::RunCommand:
        drawPlot();
        return false;
    }
    return false;
}

} // namespace saddleplot
