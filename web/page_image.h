// The plot image of the page: keeps the page's canvas showing the picture model's raster one
// to one, and its readout as a tooltip with a highlight over the canvas (never in the raster,
// nor on the canvas that is saved and copied).
#pragma once

#include "page.h"
#include "picture_model.h"
#include "rgba_layer.h"

#include <cstdint>
#include <vector>

namespace saddleplot {

class PageImage : private PictureView {
public:
    // decimalSeparator: the readout writes its numbers as the messages do.
    PageImage(const Page& page, const TextRenderer& textRenderer, char decimalSeparator);

    PictureModel& model() { return model_; }
    const PictureModel& model() const { return model_; }
    // Brings the canvas up to date after an event, as a widget repaints.
    void update();

private:
    void rasterChanged(bool hasRaster) override;
    void pictureRedrawn() override {} // shown as any change of the raster is, by update()
    void showReadout(const std::string& text) override;
    void showHighlight(const CurveHighlight& highlight) override;
    void showHint() override;
    void hideReadout() override;
    void showCurrentCurve(const std::string& text, Pixel at) override;

    const Page& page_;
    PictureModel model_;
    std::vector<std::uint8_t> rgba_; // the picture as last shown, 500 x 500 RGBA, row by row
    LitLayer highlight_; // the pointed curve
};

} // namespace saddleplot
