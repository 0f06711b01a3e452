// The picture filling the screen for a projector: the vector picture painted at the screen's
// scale, with the readout and highlight mapped back to the picture's pixels. Window (Qt Widgets).
#include "full_screen_picture.h"

#include "message_font_text.h"
#include "plot_image.h"
#include "readout.h"
#include "vector_painter.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace saddleplot {

FullScreenPicture::FullScreenPicture(PlotImage& image, QWidget* parent)
    : QWidget(parent, Qt::Window), image_(image),
      picture_(vectorPicture(image.raster()->drawing.value(), MessageFontText())) {
    setWindowTitle(QStringLiteral("Гиперболический параболоид"));
    setAttribute(Qt::WA_DeleteOnClose);
    // With "inv" the picture shows the window's background, as the plot image does.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setMouseTracking(true); // to drop the readout as soon as the pointer leaves its curve
    setCursor(Qt::CrossCursor);
    connect(&image, &PlotImage::hasRasterChanged, this, [this](bool hasRaster) {
        if (!hasRaster)
            close();
    });
}

QRectF FullScreenPicture::pictureRect() const {
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPoint FullScreenPicture::picturePixelAt(QPointF position) const {
    const QRectF square = pictureRect();
    const double scale = square.width() / kPlotSize; // screen pixels a picture pixel
    return {static_cast<int>(std::floor((position.x() - square.left()) / scale)),
            static_cast<int>(std::floor((position.y() - square.top()) / scale))};
}

void FullScreenPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.transparent)
        painter.fillRect(rect(), Qt::black); // a black screen around a black picture
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = pictureRect();
    painter.translate(square.topLeft());
    painter.scale(square.width() / kPlotSize, square.height() / kPlotSize);
    paintVectorPicture(painter, picture_);
    if (pointedCurve_) {
        for (const VectorCurve& curve : picture_.curves) {
            if (sameSection(curve.curve, *pointedCurve_))
                paintCurveLines(painter, curve, highlightColour_);
        }
    }
}

bool FullScreenPicture::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: { // the pointer rests
        const auto* help = static_cast<QHelpEvent*>(event);
        showReadout(help->pos(), help->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: // a click hides the tooltip, so the highlight goes with it
        dropReadout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FullScreenPicture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FullScreenPicture::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<Curve> curve = curveNear(event->position());
    if (pointedCurve_ && (!curve || !sameSection(*curve, *pointedCurve_)))
        dropReadout();
    QWidget::mouseMoveEvent(event);
}

void FullScreenPicture::leaveEvent(QEvent* event) {
    dropReadout();
    QWidget::leaveEvent(event);
}

void FullScreenPicture::closeEvent(QCloseEvent* event) {
    dropReadout();
    emit closed();
    QWidget::closeEvent(event);
}

std::optional<Curve> FullScreenPicture::curveNear(QPointF position) const {
    return image_.curveNear(picturePixelAt(position));
}

void FullScreenPicture::showReadout(QPointF position, QPoint globalPosition) {
    const std::optional<Curve> curve = curveNear(position);
    if (!curve) {
        dropReadout();
        return;
    }
    // Shown until the pointer leaves the curve, so that tooltip and highlight go together.
    QToolTip::showText(globalPosition, image_.readoutOf(*curve), this, {},
                       std::numeric_limits<int>::max());
    if (!pointedCurve_ || !sameSection(*curve, *pointedCurve_)) {
        pointedCurve_ = curve;
        // The plot image's rule: white, or magenta where the section is white already.
        highlightColour_ = curveHighlight(*image_.raster(), *curve).colour;
        update();
    }
}

void FullScreenPicture::dropReadout() {
    if (!pointedCurve_)
        return;
    pointedCurve_.reset();
    QToolTip::hideText();
    update();
}

} // namespace saddleplot
