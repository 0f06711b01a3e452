// The main window without a screen: the drawing command's seam over texts, options and a
// raster in memory, for the renderer and the worksheets. Qt picture glue (QtGui).
#pragma once

#include "message_font_text.h"
#include "picture_raster.h"
#include "plot_window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace saddleplot {

// The main window without a screen: fields that start with the window's start-up texts, the
// three options, and the plot image's raster. The command-line renderer and the worksheets run
// the drawing command on it exactly as the window would.
class OffscreenWindow : public PlotWindow {
public:
    OffscreenWindow();

    std::string fieldText(Field field) const override;
    void setFieldText(Field field, const std::string& text) override;
    void focusField(Field) override {}
    void showMessage(const std::string& text) override { message_ = text; }
    bool optionChecked(Option option) const override;
    PaletteChoice palette() const override { return palette_; }
    std::int32_t rulings() const override { return rulings_; }
    DrawingView view() const override { return view_; }
    void setTransparent(bool transparent) override { raster_.setTransparent(transparent); }
    PlotSurface& surface() override { return raster_.surface(); }

    void setOption(Option option, bool checked);
    void setPalette(PaletteChoice palette) { palette_ = palette; }
    // «Прямолинейные образующие»: lines of each family, 0 for none.
    void setRulings(std::int32_t rulings) { rulings_ = rulings; }
    void setView(const DrawingView& view) { view_ = view; }
    // The message the command stopped with, if it did.
    const std::optional<std::string>& message() const { return message_; }
    // The finished picture's raster, if the command drew one.
    const PlotSurface* raster() const { return raster_.get(); }

private:
    std::array<std::string, 9> texts_;
    std::array<bool, 3> options_{};
    PaletteChoice palette_ = PaletteChoice::Standard;
    std::int32_t rulings_ = 0;
    DrawingView view_;
    std::optional<std::string> message_;
    MessageFontText messageFont_; // outlives every raster that points to it
    PictureRaster raster_{messageFont_};
};

} // namespace saddleplot
