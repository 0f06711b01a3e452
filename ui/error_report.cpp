#include "error_report.h"

#include "desktop.h"

#include <cstdlib>
#include <exception>

namespace saddleplot {

QString errorReportText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral("\n\nPress Ok to ignore and risk data corruption.\n"
                                 "Press Cancel to kill the program.");
}

void runGuarded(Desktop& desktop, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        if (!desktop.errorReportIgnored(errorReportText(error.what())))
            desktop.endProgram(EXIT_FAILURE);
    }
}

} // namespace saddleplot
