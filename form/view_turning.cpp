// The view under a drag and under the Ctrl+arrow keys. Form layer, standard C++ only.
#include "view_turning.h"

#include <cmath>

namespace saddleplot {

namespace {

// The azimuth and the elevation moved by so many degrees, the elevation held within its range.
DrawingView turnedByDegrees(const DrawingView& from, double azimuth, double elevation) {
    const ViewAngles start = from.turned.value_or(kFirstTurnedView);
    return {normalisedAngles({start.azimuth + azimuth, start.elevation + elevation}),
            from.hiddenLines};
}

} // namespace

DrawingView turnedBy(const DrawingView& from, double right, double down) {
    return turnedByDegrees(from, -right * kDegreesPerPixel, down * kDegreesPerPixel);
}

DrawingView turnedByKey(const DrawingView& from, TurnKey key) {
    switch (key) {
    case TurnKey::Left:
        return turnedByDegrees(from, kKeyTurn, 0);
    case TurnKey::Right:
        return turnedByDegrees(from, -kKeyTurn, 0);
    case TurnKey::Up:
        return turnedByDegrees(from, 0, -kKeyTurn);
    case TurnKey::Down:
        break;
    }
    return turnedByDegrees(from, 0, kKeyTurn);
}

void ViewDrag::press(double column, double row, const DrawingView& view) {
    pressed_ = Press{column, row, view, false};
}

std::optional<DrawingView> ViewDrag::moveTo(double column, double row) {
    if (!pressed_)
        return std::nullopt;
    const double right = column - pressed_->column, down = row - pressed_->row;
    if (!pressed_->turning && std::hypot(right, down) < kDragStart)
        return std::nullopt;
    pressed_->turning = true;
    return turnedBy(pressed_->view, right, down);
}

} // namespace saddleplot
