// The pointer over a view of the picture model: Qt's events to the model, its readout and hint
// to tooltips. Window (Qt Widgets).
#include "picture_pointer.h"

#include "picture_model.h"
#include "readout.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <limits>

namespace saddleplot {

PicturePointer::PicturePointer(QWidget& widget, PictureModel& model, PictureView& view,
                               std::function<QPoint(QPointF)> pixelAt)
    : widget_(widget), model_(model), view_(view), pixelAt_(std::move(pixelAt)) {
    widget.installEventFilter(this);
}

bool PicturePointer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: { // the pointer rests
        const auto* help = static_cast<QHelpEvent*>(event);
        restedAt_ = help->globalPos();
        const QPoint pixel = pixelAt_(help->pos());
        model_.pointerRested(view_, pixel.x(), pixel.y());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint pixel = pixelAt_(static_cast<QMouseEvent*>(event)->position());
        model_.pointerMoved(pixel.x(), pixel.y());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu: // a click hides the tooltip, so the highlight goes with it
    case QEvent::Leave:
        model_.dropReadout();
        break;
    default:
        break;
    }
    return false;
}

void PicturePointer::showReadout(const std::string& text) const {
    showReadoutAt(QString::fromStdString(text), restedAt_);
}

void PicturePointer::showReadoutAt(const QString& text, QPoint globalPosition) const {
    QToolTip::showText(globalPosition, text, &widget_, {}, std::numeric_limits<int>::max());
}

void PicturePointer::showHint() const {
    QToolTip::showText(
        restedAt_,
        QString::fromUtf8(kPictureHint.data(), static_cast<qsizetype>(kPictureHint.size())),
        &widget_);
}

void PicturePointer::hideTooltip() {
    QToolTip::hideText();
}

} // namespace saddleplot
