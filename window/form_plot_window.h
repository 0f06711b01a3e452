#pragma once

#include "plot_window.h"

class QLineEdit;

namespace saddleplot {

class Desktop;
class TForm1;

// The drawing command's view of the main window: it reaches the form only through here.
// Made for one run of the command; holds no state of its own.
class FormPlotWindow : public PlotWindow {
public:
    FormPlotWindow(TForm1& form, Desktop& desktop);

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    void focusField(Field field) override;
    void showMessage(const std::string& text) override;
    bool optionChecked(Option option) const override;
    PaletteChoice palette() const override;
    void setTransparent(bool transparent) override;
    PlotSurface& surface() override;

private:
    TForm1& form_;
    Desktop& desktop_;
};

} // namespace saddleplot
