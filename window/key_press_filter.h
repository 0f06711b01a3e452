// Key presses in the parameter fields as the form's key rules see them: the character a key
// would type, and a filter that hands each press to a handler.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;

namespace saddleplot {

// The character a key press would hand a field's key filter, or nothing for keys that insert
// no character and so pass untouched: the arrows, Home, End, Page Up and Down, Delete,
// Insert (so Shift+Insert pastes, Ctrl+Insert copies, Shift+Delete cuts), Tab, and Ctrl+A,
// which selects the whole text. Backspace is 8 and Enter 13; with Ctrl held a key gives its
// control character (Ctrl+C is 3, Ctrl+M 13), and Ctrl+Backspace and Ctrl+Enter give 127
// and 10, which the filter refuses like any other control character.
std::optional<char32_t> typedCharacter(const QKeyEvent& event);

// Hands every key press of the widget it watches to a handler, which answers true to
// swallow it.
class KeyPressFilter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<bool(const QKeyEvent&)>;

    KeyPressFilter(QObject* parent, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace saddleplot
