// The fields' key presses as the form's key rules see them: the character a Qt key event
// would type, handed to a handler that may swallow it. Window (Qt Widgets).
#include "key_press_filter.h"

#include "key_action.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <string>

namespace saddleplot {

namespace {

bool insertsNoCharacter(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt names the keys of Ctrl+@ to Ctrl+_ by their ASCII codes, the letters upper-case.
char32_t controlCharacter(int key) {
    if (key == Qt::Key_Backspace)
        return kDelete;
    if (isEnter(key))
        return kLineFeed;
    return key >= 0 && key < 0x80 ? chordCharacter(static_cast<char32_t>(key)) : kDelete;
}

} // namespace

std::optional<char32_t> typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (insertsNoCharacter(key) || event.matches(QKeySequence::SelectAll))
        return std::nullopt;
    // AltGr arrives as Ctrl+Alt on some systems and then types an ordinary character.
    const Qt::KeyboardModifiers chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier)
        return controlCharacter(key);
    if (key == Qt::Key_Backspace)
        return kBackspace;
    if (isEnter(key))
        return kEnter;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt; // Shift, F1 and the like
    const auto codePoints = text.toUcs4();
    return characterOfText(std::u32string(codePoints.cbegin(), codePoints.cend()));
}

KeyPressFilter::KeyPressFilter(QObject* parent, Handler handler)
    : QObject(parent), handler_(std::move(handler)) {}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return handler_(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace saddleplot
