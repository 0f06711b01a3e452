// The pointer over a view of the picture model, the same over the plot image and the full
// screen: what Qt tells of it, told to the model at the picture's pixel under it, and the
// readout and the hint the model answers with, shown as tooltips where the pointer rested, or
// beside the curve the keys reached; a drag with the left button (or one finger) turns the
// picture.
#pragma once

#include "turned_view.h"
#include "view_turning.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>
#include <string>

class QKeyEvent;
class QLabel;
class QWidget;

namespace saddleplot {

class PictureModel;
class PictureView;

// Ctrl with an arrow, the keys that turn a picture wherever it has the focus.
std::optional<TurnKey> turnKeyOf(const QKeyEvent& event);

class PicturePointer : public QObject {
    Q_OBJECT

public:
    // pixelAt: the pixel of the 500 x 500 picture under a point of the widget. Watches the
    // widget's events from now on, until the widget removes it as an event filter; the widget
    // must track the mouse.
    PicturePointer(QWidget& widget, PictureModel& model, PictureView& view,
                   std::function<QPoint(QPointF)> pixelAt);

    // Shown until the model drops it, so that tooltip and highlight go together.
    void showReadout(const std::string& text) const;
    // The same beside a place on the screen the keys reached rather than the pointer: in a
    // label of the tooltip's look that, unlike a tooltip, stays while keys are pressed.
    void showReadoutAt(const QString& text, QPoint globalPosition);
    void showHint() const;
    void hideReadout();

signals:
    // A drag across the picture asks for it to be seen so.
    void viewRequested(const saddleplot::DrawingView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    PictureModel& model_;
    PictureView& view_;
    const std::function<QPoint(QPointF)> pixelAt_;
    QPoint restedAt_; // on the screen
    ViewDrag drag_;
    QCursor cursorBeforeDrag_;
    QLabel* keysReadout_ = nullptr; // made when first shown, a child of the widget
};

} // namespace saddleplot
