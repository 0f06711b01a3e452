// The pointer over a view of the picture model: Qt's events to the model, its readout and hint
// to tooltips. Window (Qt Widgets).
#include "picture_pointer.h"

#include "picture_model.h"
#include "readout.h"

#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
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
    QToolTip::showText(restedAt_, QString::fromStdString(text), &widget_, {},
                       std::numeric_limits<int>::max());
}

void PicturePointer::showReadoutAt(const QString& text, QPoint globalPosition) {
    QToolTip::hideText();
    if (!keysReadout_) {
        keysReadout_ = new QLabel(&widget_, Qt::ToolTip | Qt::FramelessWindowHint);
        keysReadout_->setObjectName(QStringLiteral("CurveReadout"));
        keysReadout_->setForegroundRole(QPalette::ToolTipText);
        keysReadout_->setBackgroundRole(QPalette::ToolTipBase);
        keysReadout_->setPalette(QToolTip::palette());
        keysReadout_->setFont(QToolTip::font());
        keysReadout_->setFrameShape(QFrame::Box);
        keysReadout_->setMargin(2);
        keysReadout_->setAutoFillBackground(true);
    }
    keysReadout_->setText(text);
    keysReadout_->adjustSize();
    // Below and right of the curve's top, as a tooltip sits, inside the screen.
    const QRect area = widget_.screen()->availableGeometry();
    const QPoint place(std::min(globalPosition.x() + 2, area.right() + 1 - keysReadout_->width()),
                       std::min(globalPosition.y() + 16, area.bottom() + 1 - keysReadout_->height()));
    keysReadout_->move(place);
    keysReadout_->show();
}

void PicturePointer::showHint() const {
    QToolTip::showText(
        restedAt_,
        QString::fromUtf8(kPictureHint.data(), static_cast<qsizetype>(kPictureHint.size())),
        &widget_);
}

void PicturePointer::hideReadout() {
    QToolTip::hideText();
    if (keysReadout_)
        keysReadout_->hide();
}

} // namespace saddleplot
