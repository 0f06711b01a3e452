// The picture filling the screen for a projector: the vector picture painted at the screen's
// scale, a second view of the picture model with the pointer mapped back to the picture's
// pixels. Window (Qt Widgets).
#include "full_screen_picture.h"

#include "message_font_text.h"
#include "plot_errors.h"
#include "plot_image.h"
#include "vector_painter.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace saddleplot {

FullScreenPicture::FullScreenPicture(PlotImage& image, QWidget* parent)
    : QWidget(parent, Qt::Window), image_(&image), model_(image.model()),
      picture_(vectorPicture(image.raster()->drawing.value(), MessageFontText())) {
    setWindowTitle(QStringLiteral("Гиперболический параболоид"));
    setAttribute(Qt::WA_DeleteOnClose);
    // With "inv" the picture shows the window's background, as the plot image does.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setMouseTracking(true); // to drop the readout as soon as the pointer leaves its curve
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_AlwaysShowToolTips); // while the explorer over it is active too
    model_.addView(*this);
    connect(&image, &PlotImage::litPlaneChanged, this, qOverload<>(&QWidget::update));
    connect(&pointer_, &PicturePointer::viewRequested, &image, &PlotImage::requestView);
}

FullScreenPicture::~FullScreenPicture() {
    leaveModel();
}

void FullScreenPicture::leaveModel() {
    removeEventFilter(&pointer_);
    if (image_)
        model_.removeView(*this);
    image_ = nullptr;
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

void FullScreenPicture::toPictureUnits(QPainter& painter) const {
    const QRectF square = pictureRect();
    painter.translate(square.topLeft());
    painter.scale(square.width() / kPlotSize, square.height() / kPlotSize);
}

QImage FullScreenPicture::drawnPicture() const {
    QImage drawn(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(devicePixelRatio());
    // A black screen around a black picture; with "inv" the window's background shows.
    drawn.fill(picture_.transparent ? Qt::transparent : Qt::black);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    toPictureUnits(painter);
    paintVectorPicture(painter, picture_);
    return drawn;
}

void FullScreenPicture::paintEvent(QPaintEvent*) {
    if (drawn_.size() != size() * devicePixelRatio())
        drawn_ = drawnPicture();
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), drawn_);
    painter.setRenderHint(QPainter::Antialiasing);
    toPictureUnits(painter);
    painter.setClipRect(QRectF(0, 0, kPlotSize, kPlotSize));
    // The plot image's own layer, each of its pixels a square of the screen's scale.
    if (image_ && !image_->litPlane().isNull())
        painter.drawImage(QRectF(0, 0, kPlotSize, kPlotSize), image_->litPlane());
    const std::optional<Curve> pointed = model_.pointedCurve();
    if (pointed && highlightColour_) {
        for (const VectorCurve& curve : picture_.curves) {
            if (sameSection(curve.curve, *pointed))
                paintCurveLines(painter, curve, *highlightColour_);
        }
    }
}

void FullScreenPicture::keyPressEvent(QKeyEvent* event) {
    if (turnKeyPressed(*event))
        return;
    const std::optional<PictureKey> walk = pictureKey(event->key());
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (!image_ || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const auto curve = model_.currentCurve())
            emit curveChosen(*curve);
    } else if (walk) {
        model_.pressKey(*this, *walk);
    } else {
        QWidget::keyPressEvent(event);
    }
}

// Ctrl with an arrow turns the picture, as on the plot image.
bool FullScreenPicture::turnKeyPressed(const QKeyEvent& event) {
    const std::optional<TurnKey> key = turnKeyOf(event);
    if (!key)
        return false;
    if (image_)
        image_->requestView(turnedByKey(model_.view(), *key));
    return true;
}

void FullScreenPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pixel = picturePixelAt(event->position());
    if (const auto curve = image_ ? model_.curveNear(pixel.x(), pixel.y()) : std::nullopt) {
        emit curveDoubleClicked(*curve, pixel);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void FullScreenPicture::closeEvent(QCloseEvent* event) {
    if (image_)
        model_.dropReadout();
    leaveModel();
    emit closed();
    QWidget::closeEvent(event);
}

void FullScreenPicture::rasterChanged(bool hasRaster) {
    if (!hasRaster)
        close();
}

// Drawn again from the picture's curves in their new view; a picture whose lines cannot be
// drawn (far axes, back in the oblique view) has nothing to fill the screen with.
void FullScreenPicture::pictureRedrawn() {
    if (!image_ || !image_->raster())
        return;
    try {
        picture_ = vectorPicture(image_->raster()->drawing.value(), MessageFontText());
    } catch (const PlotError&) {
        close();
        return;
    }
    drawn_ = QImage();
    update();
}

void FullScreenPicture::showReadout(const std::string& text) {
    pointer_.showReadout(text);
}

// The plot image lights the section's pixels; here its curves are drawn again in that colour.
void FullScreenPicture::showHighlight(const CurveHighlight& highlight) {
    highlightColour_ = highlight.colour;
    update();
}

void FullScreenPicture::showHint() {
    pointer_.showHint();
}

void FullScreenPicture::showCurrentCurve(const std::string& text, Pixel at) {
    const QRectF square = pictureRect();
    const double scale = square.width() / kPlotSize;
    const QPointF place = square.topLeft() + QPointF(double(at.column), double(at.row)) * scale;
    pointer_.showReadoutAt(QString::fromStdString(text), mapToGlobal(place.toPoint()));
}

void FullScreenPicture::hideReadout() {
    highlightColour_.reset();
    pointer_.hideReadout();
    update();
}

} // namespace saddleplot
