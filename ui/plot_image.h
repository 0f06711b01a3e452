#pragma once

#include "curve.h"
#include "message_font_text.h"
#include "plot_surface.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

namespace saddleplot {

// The plot image: holds the raster the drawing command paints into, created on demand and
// dropped whenever an input changes, and shows it one to one from its top-left corner. With
// no raster it paints nothing, so the window background shows.
//
// It explains itself: where the pointer rests on a curve, or within two pixels of one, a
// tooltip tells its cutting plane and its equation, and the curve's section is highlighted on
// screen (never in the raster or the picture) while the tooltip shows; where it rests on the
// empty background, a tooltip hints at that and at the picture's menu.
class PlotImage : public QWidget {
    Q_OBJECT

public:
    explicit PlotImage(QWidget* parent = nullptr);
    ~PlotImage() override;

    // The raster, or a new black one that is kept from now on. The caller is about to paint
    // into it, so the picture on screen is redone at the next paint.
    PlotSurface& surface();
    const PlotSurface* raster() const { return raster_.get(); }
    void dropRaster();
    bool hasPicture() const { return raster_ != nullptr; }
    // The picture as shown: the raster, with the see-through pixels at alpha 0 when
    // transparent. Null while there is no raster.
    QImage picture();
    // The same picture as written to a file: with a palette where it fits (see
    // compactSurfaceImage). Null while there is no raster.
    QImage compactPicture();

    // Kept for the next raster too; with it set, pixels of the bottom-left pixel's colour
    // show the window background.
    void setTransparent(bool transparent);

    // Tells assistive technology what the picture shows, or that there is none.
    void describePicture();

    // The readout writes its numbers with the separator the messages use.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    // The curve the readout shows and highlights, if any.
    std::optional<Curve> pointedCurve() const { return pointedCurve_; }
    // The curve a pointer at a pixel of the picture points at, if any.
    std::optional<Curve> curveNear(QPoint position) const;
    // The readout's text for a curve of the picture shown.
    QString readoutOf(Curve curve) const;

signals:
    // A raster appeared or was dropped.
    void hasPictureChanged(bool hasPicture);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showReadout(QPoint position, QPoint globalPosition);
    void dropReadout();
    // The colour shown as background, while "inv" is checked.
    std::optional<Rgb> hiddenColour();

    MessageFontText textRenderer_; // outlives every raster that points to it
    std::unique_ptr<PlotSurface> raster_;
    bool transparent_ = false;
    // Taken from the finished picture the first time it is shown, then kept with the raster.
    std::optional<Rgb> seeThrough_;
    QImage picture_; // the raster as last shown
    bool pictureStale_ = false;
    char decimalSeparator_ = '.';
    std::optional<Curve> pointedCurve_;
    QImage highlight_;       // the pointed curve, drawn over the picture on screen only
    bool hintShown_ = false; // the background's hint is up
};

} // namespace saddleplot
