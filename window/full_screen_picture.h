// The picture filling the screen, for a projector: the plot image's drawing painted again from
// its curves at the screen's scale, sharp rather than the 500-pixel raster magnified, with the
// same colours and letters. A second view of the plot image's picture model, the pointer mapped
// back to the picture's pixels: the same readout, hint and highlight, and the explorer's plane
// lit as on the plot image. The keys walk the curves as on the plot image; a double-click on a
// curve or Enter on the current one opens the explorer over it; a drag or Ctrl with an arrow
// turns it as on the plot image. Esc or F11 closes it; so does the picture's going away, since
// what it shows would belong to other inputs.
#pragma once

#include "curve.h"
#include "picture_model.h"
#include "picture_pointer.h"
#include "vector_picture.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

class QPainter;

namespace saddleplot {

class PlotImage;

class FullScreenPicture : public QWidget, private PictureView {
    Q_OBJECT

public:
    // Draws the picture as lines: raises what the drawing raised on screen (far axes).
    explicit FullScreenPicture(PlotImage& image, QWidget* parent = nullptr);
    ~FullScreenPicture() override;

    // The square the picture fills, in the widget's coordinates: as large as fits, centred.
    QRectF pictureRect() const;
    // The pixel of the 500 x 500 picture under a point of the widget.
    QPoint picturePixelAt(QPointF position) const;
    // The curve whose section the readout shows and highlights, if any.
    std::optional<Curve> pointedCurve() const { return model_.pointedCurve(); }

signals:
    void closed();
    // Enter on the current curve: the explorer opens at it.
    void curveChosen(Curve curve);
    // A double-click on a curve at a pixel of the picture: the explorer opens at the curve, or
    // takes the surface's point there for its tangent plane.
    void curveDoubleClicked(Curve curve, QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Ctrl with an arrow turns the picture by kKeyTurn degrees; true when the key did.
    bool turnKeyPressed(const QKeyEvent& event);

    void rasterChanged(bool hasRaster) override;
    void pictureRedrawn() override;
    void showReadout(const std::string& text) override;
    void showHighlight(const CurveHighlight& highlight) override;
    void showHint() override;
    void hideReadout() override;
    void showCurrentCurve(const std::string& text, Pixel at) override;
    // Told nothing more by the model: closed, or gone.
    void leaveModel();
    // The painter in the picture's 500 x 500 units, over the square it fills.
    void toPictureUnits(QPainter& painter) const;
    // The curves and letters at the widget's size, the background around them.
    QImage drawnPicture() const;

    QPointer<PlotImage> image_; // null once the window it belongs to is gone
    PictureModel& model_;
    VectorPicture picture_;
    // Painted again only when the size changes, so that a step of the explorer's plane or a
    // readout's highlight only paints what is lit over it.
    QImage drawn_;
    PicturePointer pointer_{*this, model_, *this,
                            [this](QPointF position) { return picturePixelAt(position); }};
    std::optional<Rgb> highlightColour_; // of the pointed section, while one is lit
};

} // namespace saddleplot
