// A handler run so that an error escaping it becomes the error report the desktop shows.
// Window (Qt Widgets).
#include "desktop.h"

#include "error_report.h"

#include <cstdlib>

namespace saddleplot {

void runGuarded(Desktop& desktop, const std::function<void()>& handler) {
    runGuarded(handler, [&desktop](std::string_view message) {
        const std::string report = errorReportText(message);
        if (!desktop.errorReportIgnored(
                QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size()))))
            desktop.endProgram(EXIT_FAILURE);
    });
}

} // namespace saddleplot
