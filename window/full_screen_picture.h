// The picture filling the screen, for a projector: the plot image's drawing painted again from
// its curves at the screen's scale, sharp rather than the 500-pixel raster magnified, with the
// same colours and letters. The readout and the highlight work as on the plot image, the
// pointer mapped back to the picture's pixels. Esc or F11 closes it; so does the picture's going
// away, since what it shows would belong to other inputs.
#pragma once

#include "curve.h"
#include "vector_picture.h"

#include <QWidget>

#include <optional>

namespace saddleplot {

class PlotImage;

class FullScreenPicture : public QWidget {
    Q_OBJECT

public:
    // Draws the picture as lines: raises what the drawing raised on screen (far axes).
    explicit FullScreenPicture(PlotImage& image, QWidget* parent = nullptr);

    // The square the picture fills, in the widget's coordinates: as large as fits, centred.
    QRectF pictureRect() const;
    // The pixel of the 500 x 500 picture under a point of the widget.
    QPoint picturePixelAt(QPointF position) const;
    // The curve whose section the readout shows and highlights, if any.
    std::optional<Curve> pointedCurve() const { return pointedCurve_; }

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::optional<Curve> curveNear(QPointF position) const;
    void showReadout(QPointF position, QPoint globalPosition);
    void dropReadout();

    PlotImage& image_;
    VectorPicture picture_;
    std::optional<Curve> pointedCurve_;
    Rgb highlightColour_ = colors::kWhite;
};

} // namespace saddleplot
