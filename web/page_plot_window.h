// The page's form as the drawing command and the form's handlers reach it: fields, options
// and messages through the typed page, the picture and the explorer's panel. Page
// (WebAssembly).
#pragma once

#include "form_handlers.h"
#include "page.h"
#include "plot_window.h"

namespace saddleplot {

class PageExplorer;
class PageImage;

// The drawing command and the handlers reach the form only through here. Holds no state of
// its own.
class PagePlotWindow : public PlotWindow, public FormControls {
public:
    PagePlotWindow(const Page& page, PageImage& image, PageExplorer& explorer);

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
    const Page& page_;
    PageImage& image_;
    PageExplorer& explorer_;
};

} // namespace saddleplot
