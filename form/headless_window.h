// The main window without a screen, as the renderer, the worksheets and the tests draw on it:
// the drawing command's seam over texts, options and a raster in memory. Form layer, standard
// C++ only: the letters come from the text renderer its holder plugs in.
#pragma once

#include "picture_raster.h"
#include "plot_window.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace saddleplot {

// The fields start with the window's start-up texts and the options checked as the window
// opens; the drawing command runs on it exactly as on the window. As in the window, a changed
// field or option drops the picture.
class HeadlessWindow : public PlotWindow {
public:
    // letters sets the axis letters and outlives the window.
    explicit HeadlessWindow(const TextRenderer& letters);
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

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

protected:
    // The inputs themselves, for a window that sets them as no user could, without a change
    // event: the tests' window, which lays out a case before the command runs.
    std::array<std::string, kFieldCount>& texts() { return texts_; }
    std::array<bool, kOptionCount>& options() { return options_; }
    PaletteChoice& paletteChoice() { return palette_; }
    std::int32_t& rulingCount() { return rulings_; }
    PictureRaster& pictureRaster() { return raster_; }

private:
    std::array<std::string, kFieldCount> texts_;
    std::array<bool, kOptionCount> options_{};
    PaletteChoice palette_ = PaletteChoice::Standard;
    std::int32_t rulings_ = 0;
    DrawingView view_;
    std::optional<std::string> message_;
    PictureRaster raster_;
};

} // namespace saddleplot
