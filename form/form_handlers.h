// The main form's handlers, written once for the window and the page: the draw button and
// Enter run the drawing command, any change of an input wipes the picture, and each character
// about to go into a field passes the key filter. The editions only wire their events here.
#pragma once

#include "plot_window.h"
#include "turned_view.h"

namespace saddleplot {

// What the handlers ask of an edition's form beyond the drawing command's seam: one key of a
// field, and the picture with the section explorer beside it.
class FormControls {
public:
    // Deletes the selection, or else the character before the caret, as the Backspace key
    // does; the field's change event follows.
    virtual void deleteBackward(Field field) = 0;

    // The raster the plot image holds; none until the drawing command asks for one.
    virtual const PlotSurface* raster() const = 0;
    // The plot image drops its raster and shows the background in its place.
    virtual void dropRaster() = 0;
    // After every run of the drawing command, also one that raised: what it painted shows
    // as it stands, and is told to assistive technology.
    virtual void drawingEnded() = 0;

    // The picture model keeps the view for the pictures to come and draws a shown picture
    // again in it; raises what the drawing raises.
    virtual void setView(const DrawingView& view) = 0;

    // The section explorer: a whole picture is shown (the raster holds its drawing, and
    // outlives the next pictureGone), or there is none to explore.
    virtual void pictureShown(const PlotSurface& raster) = 0;
    virtual void pictureGone() = 0;

protected:
    ~FormControls() = default;
};

class FormHandlers {
public:
    // window and controls are usually one object, the edition's form; decimalSeparator is
    // the locale's, read once at start-up.
    FormHandlers(PlotWindow& window, FormControls& controls, char decimalSeparator);

    // The draw button, and Enter in the fields that draw.
    void drawPlot();
    // Any change of a field's text or an option, and of the palette: the picture belonged to
    // other inputs.
    void clearPlot();
    // The picture turned, back to the oblique view, or its hidden lines shown or hidden: the
    // view is kept for the pictures to come, and a picture on screen is drawn again in it, and
    // told to assistive technology and to the section explorer as a new picture is.
    void changeView(const DrawingView& view);
    // A character about to go into a field. fieldDeletesBackspace: whether the field deletes
    // by itself on this backspace character (on the Backspace key, not on Ctrl+H). True when
    // the field must not see it.
    bool filterKey(Field field, char32_t character, bool fieldDeletesBackspace);

private:
    // After the picture was painted whole: it shows as it stands, and the explorer is told of
    // it, or of none where a message left no picture.
    void wholePictureShown();

    PlotWindow& window_;
    FormControls& controls_;
    const char decimalSeparator_;
};

} // namespace saddleplot
