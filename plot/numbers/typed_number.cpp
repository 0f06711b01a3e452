// The explorer's typed numbers, through the parameter fields' own reading. Core, standard C++.
#include "typed_number.h"

#include "number_text.h"
#include "plot_errors.h"

namespace saddleplot {

// Rewrites typeset minuses and the first comma into the plain signs parseRealField takes, then
// turns its exceptions into messages that quote the original text.
std::variant<double, std::string> readTypedNumber(std::string_view text, char decimalSeparator) {
    constexpr std::string_view kTypesetMinus = "\u2212";
    std::string typed;
    bool comma = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, kTypesetMinus.size()) == kTypesetMinus) {
            typed += '-';
            // Stops on the last byte of the minus; the loop's own step passes it.
            at += kTypesetMinus.size() - 1;
        } else if (text[at] == ',' && !comma) {
            // A later comma stays, so "1,2,3" becomes "1.2,3" and is rejected.
            typed += '.';
            comma = true;
        } else {
            typed += text[at];
        }
    }
    std::string quoted = "«";
    quoted.append(text).append("»");
    if (typed.find_first_not_of(" \t") == std::string::npos)
        return std::string("Введите число, например 0") + decimalSeparator + "5.";
    try {
        // FloatingPointOverflow derives from PlotError, so its handler must come first.
        return parseRealField(typed, '.');
    } catch (const FloatingPointOverflow&) {
        return quoted + " — слишком большое число.";
    } catch (const PlotError&) {
        return quoted + " — не число. Введите число, например 0" + decimalSeparator + "5.";
    }
}

} // namespace saddleplot
