// The raster of the plot image and the text renderer it sets letters with. Core, standard
// C++ only: the window side supplies the fonts.
#pragma once

#include "colours.h"
#include "curve.h"
#include "drawing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace saddleplot {

constexpr int kPlotSize = 500; // pixels, width and height of the plot image

// How a text was set: for pictures that keep it as text rather than as pixels.
struct TextFont {
    std::string family = "sans-serif";
    double pixelSize = 0; // height of the em, pixels
    int ascent = 0;       // pixels from the top of the box to the baseline
    Rgb colour = colors::kBlack;
};

// A piece of text already set in type: an opaque box of width x height pixels, row by row.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    TextFont font;
};

// Sets text in the system's message font. The core paints no glyphs itself: the window
// side supplies a renderer, tests a stand-in.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // In the message font at its own size: the picture's axis letters.
    virtual TextImage render(std::string_view utf8Text) const = 0;
    // In the same face at an em of pixelSize pixels: the section view's texts.
    virtual TextImage renderSized(std::string_view utf8Text, double pixelSize) const = 0;
};

// Lines are always solid and one pixel wide: the colour is all there is to choose.
struct SurfacePen {
    Rgb Color = colors::kBlack;
};

// The 500 x 500 raster of the plot image. Coordinates are pixels, column to the right and
// row down from the top-left corner; anything outside the raster is silently dropped, so
// drawing code never clips by hand.
class PlotSurface {
public:
    explicit PlotSurface(const TextRenderer& textRenderer);

    void SetPixel(std::int64_t column, std::int64_t row, Rgb color) {
        if (column >= 0 && column < kPlotSize && row >= 0 && row < kPlotSize) {
            const auto at = static_cast<std::size_t>(row * kPlotSize + column);
            pixels_[at] = color;
            curves_[at] = currentCurve_;
        }
    }
    Rgb pixel(int column, int row) const {
        return pixels_[static_cast<std::size_t>(row * kPlotSize + column)];
    }
    const std::vector<Rgb>& pixels() const { return pixels_; }
    // Every pixel black again, and painted by no curve, for a picture drawn anew.
    void wipe();

    // Every pixel painted from now on belongs to this curve, until the next one begins.
    void beginCurve(Curve curve) { currentCurve_ = curveCode(curve); }
    // The curve that painted the pixel last, if any did: kept beside the raster, never in it.
    std::optional<Curve> curveAt(int column, int row) const {
        return curveOfCode(curves_[static_cast<std::size_t>(row * kPlotSize + column)]);
    }
    const std::vector<CurveCode>& curveCodes() const { return curves_; }

    void MoveTo(std::int64_t column, std::int64_t row);
    // A 1-pixel line in the pen colour from the current position; the start pixel is
    // painted, the end pixel never. Afterwards the current position is the end point.
    void LineTo(std::int64_t column, std::int64_t row);
    // The text on an opaque box with its top-left corner at the point; afterwards the
    // current position is just right of the box.
    void TextOut(std::int64_t column, std::int64_t row, std::string_view utf8Text);

    SurfacePen Pen;
    // When set, the window shows its background wherever the finished picture has the
    // colour of the bottom-left pixel (0, 499).
    bool Transparent = false;
    // What the picture is drawn from: set by the drawing command before its passes paint, so
    // that a drawing stopped part way (by far axes) still explains what it painted.
    std::optional<Drawing> drawing;

private:
    const TextRenderer* textRenderer_;
    std::vector<Rgb> pixels_;
    std::vector<CurveCode> curves_;
    CurveCode currentCurve_ = 0;
    std::int64_t penColumn_ = 0;
    std::int64_t penRow_ = 0;
};

} // namespace saddleplot
