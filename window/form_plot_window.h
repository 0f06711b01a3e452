// The main window as the drawing command and the form's handlers reach it: its fields,
// options and messages, the plot image and the section explorer. Window (Qt Widgets).
#pragma once

#include "form_handlers.h"
#include "plot_window.h"

class QLineEdit;

namespace saddleplot {

class Desktop;
class TForm1;

// The drawing command and the handlers reach the form only through here. Holds no state of
// its own.
class FormPlotWindow : public PlotWindow, public FormControls {
public:
    FormPlotWindow(TForm1& form, Desktop& desktop);

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    void focusField(Field field) override;
    void showMessage(const std::string& text) override;
    bool optionChecked(Option option) const override;
    PaletteChoice palette() const override;
    std::int32_t rulings() const override;
    DrawingView view() const override;
    void setTransparent(bool transparent) override;
    PlotSurface& surface() override;

    void deleteBackward(Field field) override;
    const PlotSurface* raster() const override;
    void dropRaster() override;
    void setView(const DrawingView& view) override;
    void drawingEnded() override;
    void pictureShown(const PlotSurface& raster) override;
    void pictureGone() override;

private:
    TForm1& form_;
    Desktop& desktop_;
};

} // namespace saddleplot
