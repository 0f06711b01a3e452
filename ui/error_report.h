#pragma once

#include <functional>
#include <string>
#include <string_view>

// Shared by the window and the browser page, so no Qt here.
namespace saddleplot {

// The default error report's text, UTF-8: the error's message ending in a full stop, an empty
// line, then what OK and Cancel do.
std::string errorReportText(std::string_view message);

// Runs an event handler so that an error escaping it unwinds no further (not through Qt's
// event loop, not out of the WebAssembly module): report gets its whole message instead,
// even past a pasted NUL, and decides what happens next.
void runGuarded(const std::function<void()>& handler,
                const std::function<void(std::string_view message)>& report);

} // namespace saddleplot
