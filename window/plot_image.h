// The plot image of the window: shows the raster of the picture model one to one from its
// top-left corner, the readout the model tells of as a tooltip with a highlight, and the
// section explorer's plane lit over it; a drag across it and Ctrl with an arrow key turn it.
// With no raster it paints nothing, so the window background shows.
#pragma once

#include "message_font_text.h"
#include "picture_model.h"
#include "picture_pointer.h"
#include "section_highlight.h"
#include "turned_view.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace saddleplot {

// The walk's key a Qt key is (← → ↑ ↓ Home End), on the plot image and the full screen alike.
std::optional<PictureKey> pictureKey(int key);

// Holds the raster the drawing command paints into, created on demand and dropped whenever an
// input changes. Where the pointer rests on a curve, or within two pixels of one, a tooltip
// tells its cutting plane and its equation, and the curve is highlighted on screen (never in
// the raster or the saved picture) while the tooltip shows, whichever window is active. It
// takes the keyboard's focus too, after the form's controls: the keys walk the curves.
class PlotImage : public QWidget, private PictureView {
    Q_OBJECT

public:
    // decimalSeparator: the readout writes its numbers as the messages do.
    explicit PlotImage(char decimalSeparator = '.', QWidget* parent = nullptr);
    ~PlotImage() override;

    // The model this image is the first view of; the full screen is another.
    PictureModel& model() { return model_; }

    // The raster, or a new black one that is kept from now on. The caller is about to paint
    // into it, so the picture on screen is redone at the next paint.
    PlotSurface& surface();
    const PlotSurface* raster() const { return model_.raster(); }
    void dropRaster();
    bool hasRaster() const { return model_.hasRaster(); }
    // The image as shown: the raster, with the see-through pixels at alpha 0 when
    // transparent. Null while there is no raster.
    QImage shownImage();
    // The colour shown as background while "inv" is checked; none otherwise.
    std::optional<Rgb> hiddenColour() { return model_.hiddenColour(); }

    // Kept for the next raster too; with it set, pixels of the bottom-left pixel's colour
    // show the window background.
    void setTransparent(bool transparent);

    // Tells assistive technology what the picture shows, or that there is none.
    void describePicture();

    // The model keeps the view; a picture shown is drawn again in it. Raises what the drawing
    // raises (far axes in the oblique view).
    void setView(const DrawingView& view);
    // Asks for the picture to be seen so: a drag across it or the full screen, or a key.
    void requestView(const DrawingView& view) { emit viewRequested(view); }
    // The picture's menu at the current curve, as the Menu key and Shift+F10 open it.
    void openMenuAtCurrentCurve();

    // The curve the readout shows and highlights, if any.
    std::optional<Curve> pointedCurve() const { return model_.pointedCurve(); }
    // The curve a pointer at a pixel of the picture points at, if any.
    std::optional<Curve> curveNear(QPoint position) const {
        return model_.curveNear(position.x(), position.y());
    }

    // The explorer's plane over the picture, on screen only: never in the raster, nor in what
    // is saved or copied. Kept until hidden or the raster is dropped; only this layer is
    // painted anew, the raster's image is kept.
    void showPlaneHighlight(const PlaneHighlight& highlight);
    void hidePlaneHighlight();
    // The lit plane as a see-through layer of the picture's 500 x 500 pixels; null while none.
    const QImage& litPlane() const { return planeHighlight_; }

signals:
    // A raster appeared or was dropped.
    void hasRasterChanged(bool hasRaster);
    // The explorer's plane was lit anew, or went.
    void litPlaneChanged();
    // Enter on the current curve: the explorer opens at it.
    void curveChosen(Curve curve);
    // A double-click on a curve of the picture, or within two pixels of one, at a pixel: the
    // explorer opens at the curve, or takes the surface's point there for its tangent plane.
    void curveDoubleClicked(Curve curve, QPoint pixel);
    // The current curve's readout, told to screen readers as the keys reach it.
    void announced(const QString& text);
    // The picture turned by a drag or a key: the form changes the view, as its handlers do.
    void viewRequested(const saddleplot::DrawingView& view);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Ctrl with an arrow turns a picture by kKeyTurn degrees; true when the key did.
    bool turnKeyPressed(const QKeyEvent& event);

    void rasterChanged(bool hasRaster) override;
    void pictureRedrawn() override;
    void showReadout(const std::string& text) override;
    void showHighlight(const CurveHighlight& highlight) override;
    void showHint() override;
    void hideReadout() override;
    void showCurrentCurve(const std::string& text, Pixel at) override;
    // ← → ↑ ↓ Home End walk the curves, Enter opens the explorer at the current one, the Menu
    // key and Shift+F10 open the picture's menu there; true when the key was one of them.
    bool walkCurves(const QKeyEvent& event);
    void showMenu(QPoint globalPosition);

    MessageFontText textRenderer_; // outlives every raster that points to it
    PictureModel model_;
    PicturePointer pointer_{*this, model_, *this,
                            [](QPointF position) { return position.toPoint(); }};
    QImage image_;          // the raster as last shown
    QImage highlight_;      // the pointed curve, drawn over the picture on screen only
    QImage planeHighlight_; // the explorer's plane, under the pointed curve
    bool focusFrame_ = false; // the focus came from the keyboard: it shows as a frame
    bool toldByKeys_ = false; // the readout shown is the current curve's, reached by the keys
};

} // namespace saddleplot
