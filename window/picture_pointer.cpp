// The pointer over a view of the picture model: Qt's events to the model, its readout and hint
// to tooltips, a drag to a turn of the view. Window (Qt Widgets).
#include "picture_pointer.h"

#include "picture_model.h"
#include "readout.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace saddleplot {

// Turns Qt's events over a widget into calls on the picture model at picture pixels, and puts the
// model's answers on screen. A mouse move goes to the drag first and reaches the model as a
// pointer move when the drag gives no view. A new view leaves as a signal instead of being set
// here. Pointer readouts and the hint appear where the last tooltip event stored its position,
// while readouts reached by keys have a label of their own; hiding clears both.
std::optional<TurnKey> turnKeyOf(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
        return TurnKey::Left;
    case Qt::Key_Right:
        return TurnKey::Right;
    case Qt::Key_Up:
        return TurnKey::Up;
    case Qt::Key_Down:
        return TurnKey::Down;
    default:
        return std::nullopt;
    }
}

PicturePointer::PicturePointer(QWidget& widget, PictureModel& model, PictureView& view,
                               std::function<QPoint(QPointF)> pixelAt)
    : widget_(widget), model_(model), view_(view), pixelAt_(std::move(pixelAt)) {
    widget.installEventFilter(this);
}

bool PicturePointer::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: { // the pointer rests; not while it turns the picture
        if (drag_.turning())
            return true;
        const auto* help = static_cast<QHelpEvent*>(event);
        // Stored before the model is told, because its answer comes back through showReadout or
        // showHint, which place the tooltip here.
        restedAt_ = help->globalPos();
        const QPoint pixel = pixelAt_(help->pos());
        model_.pointerRested(view_, pixel.x(), pixel.y());
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint pixel = pixelAt_(mouse->position());
        // Read before moveTo, which can start the turn: the cursor is saved once per drag, or the
        // closed hand itself would be saved as the one to restore.
        const bool wasTurning = drag_.turning();
        if (const auto view = drag_.moveTo(pixel.x(), pixel.y())) {
            if (!wasTurning) {
                cursorBeforeDrag_ = widget_.cursor();
                widget_.setCursor(Qt::ClosedHandCursor);
            }
            emit viewRequested(*view);
        } else {
            model_.pointerMoved(pixel.x(), pixel.y());
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a picture turns: there is nothing to drag across an empty one.
        if (mouse->button() == Qt::LeftButton && model_.hasRaster()) {
            const QPoint pixel = pixelAt_(mouse->position());
            drag_.press(pixel.x(), pixel.y(), model_.view());
        }
        model_.dropReadout(); // a click hides the tooltip, so the highlight goes with it
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // A plain click never filled cursorBeforeDrag_, so the cursor is put back only after a
            // real turn.
            if (drag_.turning())
                widget_.setCursor(cursorBeforeDrag_);
            drag_.release();
        }
        break;
    case QEvent::ContextMenu:
    case QEvent::Leave:
        model_.dropReadout();
        break;
    default:
        break;
    }
    // The event goes on to the widget, whose own handlers still get clicks, double-clicks and the
    // context menu.
    return false;
}

void PicturePointer::showReadout(const std::string& text) const {
    QToolTip::showText(restedAt_, QString::fromStdString(text), &widget_, {},
                       std::numeric_limits<int>::max());
}

void PicturePointer::showReadoutAt(const QString& text, QPoint globalPosition) {
    QToolTip::hideText();
    if (!keysReadout_) {
        // The ToolTip flag makes this child a window of its own, so move() below takes screen
        // coordinates.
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
    // QRect::right() is the last pixel inside, hence the + 1. With right() 1919 and a label 200
    // wide, a curve at x 1800 gives min(1802, 1720), and the label ends exactly at 1919.
    const QPoint place(std::min(globalPosition.x() + 2, area.right() + 1 - keysReadout_->width()),
                       std::min(globalPosition.y() + 16, area.bottom() + 1 - keysReadout_->height()));
    keysReadout_->move(place);
    keysReadout_->show();
}

void PicturePointer::showHint() const {
    // No duration is given, so Qt times the hint out itself, unlike the readout.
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
