// The error report's text and the guard around every handler. Form layer, standard C++ only.
#include "error_report.h"

#include "plot_errors.h"

#include <exception>

namespace saddleplot {

std::string withFullStop(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

std::string errorReportText(std::string_view message) {
    return withFullStop(message) + "\n\nPress Ok to ignore and risk data corruption.\n"
                  "Press Cancel to kill the program.";
}

void runGuarded(const std::function<void()>& handler,
                const std::function<void(std::string_view message)>& report) {
    try {
        handler();
    } catch (const PlotError& error) {
        report(error.message());
    } catch (const std::exception& error) {
        report(error.what());
    }
}

} // namespace saddleplot
