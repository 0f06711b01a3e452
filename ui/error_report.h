#pragma once

#include <QString>

#include <functional>
#include <string_view>

namespace saddleplot {

class Desktop;

// The default error report's text: the error's message ending in a full stop, an empty line,
// then what OK and Cancel do.
QString errorReportText(std::string_view message);

// Every event handler of the window runs through here, so an error that escapes one never
// unwinds through Qt's event loop. It is reported instead: OK carries on with everything as
// the handler left it, any other answer ends the program with a failure status.
void runGuarded(Desktop& desktop, const std::function<void()>& handler);

} // namespace saddleplot
