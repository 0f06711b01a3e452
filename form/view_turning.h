// Turning the picture, the same in the window and the page: what a drag across it and the
// Ctrl+arrow keys make of the view, the picture following the pointer. Form layer, standard C++
// only.
#pragma once

#include "turned_view.h"

#include <cstdint>
#include <optional>

namespace saddleplot {

inline constexpr double kDegreesPerPixel = 0.36; // of the picture's 500: half a turn across it
inline constexpr double kDragStart = 3;          // pixels: a shorter move is still a click
inline constexpr double kKeyTurn = 5;            // degrees a key

// The view turned by (right, down) pixels of a drag, from the view it started in: the surface
// follows the pointer, to the right about Oz (the azimuth falls), downwards towards the viewer
// (the elevation rises), from the first turned view when the picture was not turned yet.
DrawingView turnedBy(const DrawingView& from, double right, double down);

// The keys that turn the picture, Ctrl with an arrow: as a drag of kKeyTurn degrees that way.
enum class TurnKey : std::uint8_t { Left, Right, Up, Down };
DrawingView turnedByKey(const DrawingView& from, TurnKey key);

// A drag across the picture, from the press of the button to its release.
class ViewDrag {
public:
    // The button went down at a point of the picture, in its pixels, over a picture seen so.
    void press(double column, double row, const DrawingView& view);
    // The pointer moved, the button held: the view to draw in, once it has moved kDragStart
    // pixels from where it pressed (a click, a double click, is no turn), and on every move
    // after; none before, or with no press.
    std::optional<DrawingView> moveTo(double column, double row);
    void release() { pressed_.reset(); }
    // Whether the pointer has turned the picture since the press.
    bool turning() const { return pressed_ && pressed_->turning; }

private:
    struct Press {
        double column = 0, row = 0;
        DrawingView view;
        bool turning = false;
    };
    std::optional<Press> pressed_;
};

} // namespace saddleplot
