// The main window without a screen with its axis letters in Qt's fonts, for the renderer and
// the worksheets. Qt picture glue (QtGui).
#pragma once

#include "headless_window.h"
#include "message_font_text.h"

namespace saddleplot {

// Holds the letters ahead of the window, so that they outlive every raster that points to them.
struct MessageFontLetters {
    MessageFontText letters;
};

// The command-line renderer and the worksheets run the drawing command on it exactly as the
// window would, letters and all.
class OffscreenWindow : private MessageFontLetters, public HeadlessWindow {
public:
    OffscreenWindow() : HeadlessWindow(letters) {}
};

} // namespace saddleplot
