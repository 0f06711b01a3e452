// The error report's text and the guard every event handler runs in; shared by the window,
// the browser page and the command-line renderer, so no Qt here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace saddleplot {

// The error's message as every report shows it: ending in a full stop.
std::string withFullStop(std::string_view message);

// The default error report's text, UTF-8: the error's message ending in a full stop, an empty
// line, then what OK and Cancel do.
std::string errorReportText(std::string_view message);

// Runs an event handler so that an error escaping it unwinds no further (not through Qt's
// event loop, not out of the WebAssembly module): report gets its whole message instead,
// even past a pasted NUL, and decides what happens next.
void runGuarded(const std::function<void()>& handler,
                const std::function<void(std::string_view message)>& report);

} // namespace saddleplot
