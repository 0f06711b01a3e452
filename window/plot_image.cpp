// The window's plot image: the picture model's raster shown one to one, its readout as a
// tooltip with a highlight over it, and the explorer's plane. Window (Qt Widgets).
#include "plot_image.h"

#include "readout.h"
#include "surface_image.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace saddleplot {

namespace {

const QString kPictureName = QStringLiteral("Рисунок поверхности");

} // namespace

std::optional<PictureKey> pictureKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return PictureKey::Left;
    case Qt::Key_Right:
        return PictureKey::Right;
    case Qt::Key_Up:
        return PictureKey::Up;
    case Qt::Key_Down:
        return PictureKey::Down;
    case Qt::Key_Home:
        return PictureKey::Home;
    case Qt::Key_End:
        return PictureKey::End;
    default:
        return std::nullopt;
    }
}

PlotImage::PlotImage(char decimalSeparator, QWidget* parent)
    : QWidget(parent), model_(textRenderer_, decimalSeparator, *this) {
    setMouseTracking(true); // to drop the readout as soon as the pointer leaves its curve
    connect(&pointer_, &PicturePointer::viewRequested, this, &PlotImage::requestView);
    // By Tab only: a click on the picture leaves the focus in the field it was in, as before.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(kPictureName);
}

PlotImage::~PlotImage() = default;

PlotSurface& PlotImage::surface() {
    PlotSurface& surface = model_.surface();
    update();
    return surface;
}

void PlotImage::describePicture() {
    setAccessibleDescription(QString::fromStdString(model_.description()));
}

void PlotImage::dropRaster() {
    model_.dropRaster();
    image_ = QImage();
    planeHighlight_ = QImage(); // it belongs to the picture
    describePicture();
    update();
    emit litPlaneChanged();
}

void PlotImage::setTransparent(bool transparent) {
    model_.setTransparent(transparent);
    update();
}

QImage PlotImage::shownImage() {
    // The drawing command paints into the raster directly; convert it once per change
    // rather than on every paint.
    if (model_.hasRaster() && model_.stale()) {
        image_ = surfaceImage(*model_.raster(), model_.hiddenColour());
        model_.shown();
    }
    return image_;
}

void PlotImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (model_.hasRaster()) {
        painter.drawImage(0, 0, shownImage());
        if (!planeHighlight_.isNull())
            painter.drawImage(0, 0, planeHighlight_);
        if (!highlight_.isNull())
            painter.drawImage(0, 0, highlight_);
    }
    // Where the keyboard is, on screen only: two pixels inside the picture's edge.
    if (focusFrame_ && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PlotImage::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    if (const auto curve = curveNear(pixel)) {
        emit curveDoubleClicked(*curve, pixel);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PlotImage::keyPressEvent(QKeyEvent* event) {
    if (turnKeyPressed(*event) || walkCurves(*event))
        return;
    QWidget::keyPressEvent(event);
}

bool PlotImage::turnKeyPressed(const QKeyEvent& event) {
    const std::optional<TurnKey> key = turnKeyOf(event);
    if (!key)
        return false;
    if (model_.hasRaster())
        requestView(turnedByKey(model_.view(), *key));
    return true;
}

void PlotImage::setView(const DrawingView& view) {
    model_.setView(view);
    update();
}

bool PlotImage::walkCurves(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        openMenuAtCurrentCurve();
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false; // Ctrl and the arrows turn the view; other chords are shortcuts
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (const auto curve = model_.currentCurve())
            emit curveChosen(*curve);
        return true;
    }
    const auto key = pictureKey(event.key());
    if (!key)
        return false;
    model_.pressKey(*key);
    return true;
}

void PlotImage::openMenuAtCurrentCurve() {
    const auto pixel = model_.currentCurvePixel();
    showMenu(mapToGlobal(pixel ? QPoint(int(pixel->column), int(pixel->row)) : rect().center()));
}

void PlotImage::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        openMenuAtCurrentCurve();
    else
        showMenu(event->globalPos());
}

void PlotImage::showMenu(QPoint globalPosition) {
    QMenu::exec(actions(), globalPosition, nullptr, this);
}

// From the keyboard, the current curve is lit and told at once, and a frame shows where the
// keys go; a click shows no frame and lights nothing.
void PlotImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    focusFrame_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                  reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (focusFrame_)
        model_.focusTaken();
    update();
}

void PlotImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) { // the picture's menu leaves it as it is
        if (toldByKeys_)
            model_.dropReadout();
        focusFrame_ = false;
    }
    update();
}

void PlotImage::rasterChanged(bool hasRaster) {
    emit hasRasterChanged(hasRaster);
}

void PlotImage::pictureRedrawn() {
    update();
}

void PlotImage::showReadout(const std::string& text) {
    pointer_.showReadout(text);
}

// The curve over a see-through image, lit as the core says.
namespace {

// A see-through layer over the picture, for what is lit on screen only.
void clearLayer(QImage& layer) {
    if (layer.isNull())
        layer = QImage(kPlotSize, kPlotSize, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
}

void lightPixels(QImage& image, const std::vector<Pixel>& pixels, Rgb colour) {
    const QRgb argb = 0xFF000000u | colour;
    for (const Pixel& pixel : pixels) {
        if (pixel.column >= 0 && pixel.column < image.width() && pixel.row >= 0 &&
            pixel.row < image.height())
            reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(pixel.row)))[pixel.column] =
                argb;
    }
}

} // namespace

void PlotImage::showHighlight(const CurveHighlight& highlight) {
    clearLayer(highlight_);
    lightPixels(highlight_, highlight.pixels, highlight.colour);
    update();
}

// Redone at each step of the plane: only this layer, the picture's image is kept as it was.
void PlotImage::showPlaneHighlight(const PlaneHighlight& highlight) {
    if (!model_.hasRaster())
        return;
    clearLayer(planeHighlight_);
    lightPixels(planeHighlight_, highlight.outline, highlight.outlineColour);
    lightPixels(planeHighlight_, highlight.section, highlight.colour); // the section over it
    update();
    emit litPlaneChanged();
}

void PlotImage::hidePlaneHighlight() {
    planeHighlight_ = QImage();
    update();
    emit litPlaneChanged();
}

void PlotImage::showHint() {
    pointer_.showHint();
}

void PlotImage::hideReadout() {
    highlight_ = QImage();
    pointer_.hideReadout();
    setAccessibleName(kPictureName);
    toldByKeys_ = false;
    update();
}

// The picture's name becomes the curve's readout while the keys are on it, and screen readers
// are told of the change, as of the explorer's equation.
void PlotImage::showCurrentCurve(const std::string& text, Pixel at) {
    const QString readout = QString::fromStdString(text);
    pointer_.showReadoutAt(readout, mapToGlobal(QPoint(int(at.column), int(at.row))));
    setAccessibleName(QString(readout).replace(u'\n', QStringLiteral(": ")));
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    toldByKeys_ = true;
    emit announced(readout);
}

} // namespace saddleplot
