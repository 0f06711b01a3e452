#pragma once

#include "page.h"
#include "plot_window.h"

namespace saddleplot {

class PictureModel;

// The drawing command's view of the page: it reaches the form only through here. Made for
// one run of the command; holds no state of its own.
class PagePlotWindow : public PlotWindow {
public:
    PagePlotWindow(const Page& page, PictureModel& picture);

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    void focusField(Field field) override;
    void showMessage(const std::string& text) override;
    bool optionChecked(Option option) const override;
    PaletteChoice palette() const override;
    void setTransparent(bool transparent) override;
    PlotSurface& surface() override;

private:
    const Page& page_;
    PictureModel& picture_;
};

} // namespace saddleplot
