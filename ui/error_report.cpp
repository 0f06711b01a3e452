/*
 * Runs an event handler and turns an exception from it into a question to the user: ignoring it
 * lets the program go on, anything else ends it with a failure code.
 */
#include "error_report.h"

#include "desktop.h"
#include "plot_errors.h"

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
    const auto report = [&desktop](std::string_view message) {
        if (!desktop.errorReportIgnored(errorReportText(message)))
            desktop.endProgram(EXIT_FAILURE);
    };
    try {
        handler();
    } catch (const PlotError& error) {
        report(error.message()); // the whole text, even past a pasted NUL
    } catch (const std::exception& error) {
        // what() is a C string and would end at a NUL, hence the separate PlotError branch before
        // this one.
        report(error.what());
    }
}

} // namespace saddleplot
