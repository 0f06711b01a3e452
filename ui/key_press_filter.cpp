#include "key_press_filter.h"

#include "key_action.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace saddleplot {

namespace {

constexpr char32_t kDelete = 127;
constexpr char32_t kLineFeed = 10;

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

// Ctrl+@ to Ctrl+_ give the control characters 0 to 31, as on a terminal.
std::optional<char32_t> controlCharacter(int key) {
    if (key == Qt::Key_Backspace)
        return kDelete;
    if (isEnter(key))
        return kLineFeed;
    if (key >= Qt::Key_At && key <= Qt::Key_Underscore)
        return static_cast<char32_t>(key & 0x1F);
    return std::nullopt;
}

} // namespace

std::optional<char32_t> typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (insertsNoCharacter(key) || event.matches(QKeySequence::SelectAll))
        return std::nullopt;
    // AltGr arrives as Ctrl+Alt on some systems and then types an ordinary character.
    const Qt::KeyboardModifiers chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (chord == Qt::ControlModifier) {
        // A Ctrl chord without a control character of its own (Ctrl+5) must not slip a
        // character past the filter either; DEL stands in for it and is refused.
        return controlCharacter(key).value_or(kDelete);
    }
    if (key == Qt::Key_Backspace)
        return kBackspace;
    if (isEnter(key))
        return kEnter;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt; // Shift, F1 and the like
    const auto codePoints = text.toUcs4();
    // Several characters in one press (a dead key's leftovers) are judged as one: all
    // digits go in, as any digit would, anything else is refused.
    if (codePoints.size() == 1)
        return codePoints.front();
    for (const char32_t codePoint : codePoints) {
        if (codePoint < U'0' || codePoint > U'9')
            return kDelete;
    }
    return U'0';
}

KeyPressFilter::KeyPressFilter(QObject* parent, Handler handler)
    : QObject(parent), handler_(std::move(handler)) {}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        return handler_(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace saddleplot
