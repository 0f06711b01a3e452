#pragma once

#include "curve.h"
#include "plot_surface.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

// The plot image of the page: holds the raster the drawing command paints into, created on
// demand and dropped whenever an input changes, and keeps the page's canvas showing it one
// to one. With no raster the canvas is cleared, so the page background shows.
//
// It explains itself as the window's does: where the pointer rests on a curve, or within two
// pixels of one, a tooltip tells its plane and its equation, and the curve is highlighted over
// the canvas (never in the raster, nor on the canvas that is saved and copied) while it shows.
class PageImage {
public:
    // decimalSeparator: the readout writes its numbers as the messages do.
    PageImage(emscripten::val page, const TextRenderer& textRenderer, char decimalSeparator);

    // The raster, or a new black one that is kept from now on. The caller is about to paint
    // into it, so the canvas is redone at the next update().
    PlotSurface& surface();
    void dropRaster();
    // Kept for the next raster too; with it set, pixels of the bottom-left pixel's colour
    // show the page background.
    void setTransparent(bool transparent);
    // Brings the canvas up to date after an event, as a widget repaints.
    void update();
    // The picture as an SVG document, the renderer's own; empty with no picture. Raises what
    // drawing it raised (far axes).
    std::string svgDocument() const;

    // The pointer at a pixel of the picture: the readout goes once it has left its curve.
    void pointerMoved(int column, int row);
    // The pointer has rested there: the readout of the curve near it, or none.
    void pointerRested(int column, int row);
    // The pointer has left the picture, or clicked it.
    void dropReadout();

private:
    std::optional<Curve> curveNear(int column, int row) const;

    emscripten::val page_;
    const TextRenderer& textRenderer_; // outlives every raster that points to it
    const char decimalSeparator_;
    std::unique_ptr<PlotSurface> raster_;
    bool transparent_ = false;
    // Taken from the finished picture the first time it is shown, then kept with the raster.
    std::optional<Rgb> seeThrough_;
    bool stale_ = false;
    std::vector<std::uint8_t> rgba_; // the picture as last shown, 500 x 500 RGBA, row by row
    std::optional<Curve> pointedCurve_;
    std::vector<std::uint8_t> highlightRgba_; // the pointed curve alone, the rest see-through
};

} // namespace saddleplot
