// The life of the picture on screen, the same in the window and the browser page: the raster
// the drawing command paints into, created on demand and dropped on any change; its
// see-through colour with «inv»; the view it is seen in, kept from picture to picture; the
// readout of the curve under a resting pointer with its highlight; and the current curve,
// which the keyboard walks from curve to curve. Each edition only shows what this model tells
// its views: the plot image, and in the window the full screen too.
#pragma once

#include "curve.h"
#include "curve_walk.h"
#include "picture_description.h"
#include "picture_raster.h"
#include "plot_surface.h"
#include "readout.h"

#include <optional>
#include <string>
#include <vector>

namespace saddleplot {

// What an edition shows of the model, told as it changes.
class PictureView {
public:
    // A raster appeared, or the one there was dropped.
    virtual void rasterChanged(bool hasRaster) = 0;
    // The picture was drawn again, seen another way: the same raster holds it.
    virtual void pictureRedrawn() = 0;
    // The readout's text, each time the pointer rests on a curve of this view.
    virtual void showReadout(const std::string& text) = 0;
    // The curve the readout names, lit over the picture (never in the raster): in every view,
    // wherever the pointer rests.
    virtual void showHighlight(const CurveHighlight& highlight) = 0;
    // Where the pointer rests in this view with no curve near: the picture's hint (kPictureHint).
    virtual void showHint() = 0;
    // The readout and its highlight, or the hint, are gone.
    virtual void hideReadout() = 0;
    // The curve the keyboard walked to in this view: its readout beside `at`, a pixel of the
    // picture on the curve (its highlight comes with showHighlight), told to screen readers.
    virtual void showCurrentCurve(const std::string& text, Pixel at) = 0;

protected:
    ~PictureView() = default;
};

// The colour a picture shows as background while «inv» is set: seeThroughColour, taken into
// `taken` the first time it is asked for and kept there as the picture is painted on; none
// without «inv». The model keeps `taken` with its raster; the renderer asks once.
std::optional<Rgb> hiddenColour(const PlotSurface& picture, std::optional<Rgb>& taken);

class PictureModel {
public:
    // textRenderer sets the axis letters and outlives every raster; the readout writes its
    // numbers with decimalSeparator, as the messages do.
    PictureModel(const TextRenderer& textRenderer, char decimalSeparator, PictureView& view);

    // Another view of the same picture, as the window's full screen is: told from now on all
    // that the first one is, the readout or the hint where the pointer rests in it; it starts
    // with none shown anywhere. Once removed (only an added view is) it is told nothing more,
    // and a readout or a hint it showed is gone.
    void addView(PictureView& view);
    void removeView(PictureView& view);

    // The raster, or a new black one that is kept from now on. The caller is about to paint
    // into it: the readout goes, and the picture is stale until an edition has shown it.
    PlotSurface& surface();
    void dropRaster();
    const PlotSurface* raster() const { return raster_.get(); }
    bool hasRaster() const { return static_cast<bool>(raster_); }

    // Kept for the next raster too; with it set, pixels of the bottom-left pixel's colour show
    // the background behind the picture.
    void setTransparent(bool transparent);
    // The colour shown as background while «inv» is set: taken from the finished picture the
    // first time it is asked for, then kept with the raster. None without a raster or «inv».
    std::optional<Rgb> hiddenColour();

    // How pictures are seen: the view the next drawing is drawn in, kept when the picture is
    // wiped. Setting it draws a shown picture again in it, which raises what the drawing
    // command raises (far axes in the oblique view): what is drawn by then stays.
    const DrawingView& view() const { return view_; }
    void setView(const DrawingView& view);

    // Whether the raster changed since an edition last showed it; shown() tells it did.
    bool stale() const { return stale_; }
    void shown() { stale_ = false; }

    // The pointer at a pixel of the picture: the readout goes once it has left its curve, the
    // hint as soon as it moves.
    void pointerMoved(int column, int row);
    // The pointer has rested there, in the first view or in the one named: there the readout of
    // the curve near it, else the hint; the curve's highlight in every view.
    void pointerRested(int column, int row) { pointerRested(*views_.front(), column, row); }
    void pointerRested(PictureView& view, int column, int row);
    // The pointer has left the picture, or clicked it: the readout or the hint goes.
    void dropReadout();
    std::optional<Curve> pointedCurve() const { return pointedCurve_; }

    // The curve near a pixel of the picture, as the pointer finds it; none without a raster.
    std::optional<Curve> curveNear(int column, int row) const;

    // The picture took the keyboard's focus in a view: the current curve (the one the keys or
    // the pointer reached last, the first of the first family at first) is lit and told there.
    // False, and nothing shown, without a drawn picture.
    bool focusTaken(PictureView& view) { return walk(view, std::nullopt); }
    bool focusTaken() { return focusTaken(*views_.front()); }
    // A key of the walk (curve_walk.h), in the view that has the focus: the curve it leads to
    // is lit and told. False without a drawn picture.
    bool pressKey(PictureView& view, PictureKey key) { return walk(view, key); }
    bool pressKey(PictureKey key) { return pressKey(*views_.front(), key); }
    // The curve the keys or the pointer reached last, where the picture has it: what Enter
    // opens the explorer at. None without a drawn picture.
    std::optional<Curve> currentCurve() const;
    // A pixel on the current curve, where the picture's menu opens from the keyboard.
    std::optional<Pixel> currentCurvePixel() const;

    // The picture told in words (describePicture), as its accessible description; empty
    // without a drawn raster.
    std::string description() const;

private:
    bool pointsAtSameSection(std::optional<Curve> curve) const;
    bool walk(PictureView& view, std::optional<PictureKey> key);
    // Tells each view, even as one leaves while told (the full screen closes with its raster).
    template <class Tell> void tellViews(Tell tell);

    const char decimalSeparator_;
    std::vector<PictureView*> views_; // the first is the one the model was made with
    PictureRaster raster_;
    std::optional<Rgb> seeThrough_;
    DrawingView view_; // the oblique view at start-up, whatever the last run turned to
    bool stale_ = false;
    std::optional<Curve> pointedCurve_;
    std::optional<Curve> current_; // reached last by the keys or the pointer
    bool hintShown_ = false;
    PictureView* restingIn_ = nullptr; // the view that shows the readout or the hint
};

} // namespace saddleplot
