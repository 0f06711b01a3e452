// The texts written for people read back plainly: their no-break spaces as blanks, so that a
// test writes the text it expects as a reader sees it (where the breaks may go is a test of its
// own), and their numbers' typeset minus and either mark as std::stod reads them.
#pragma once

#include <string>
#include <string_view>

namespace saddleplot::testing {

// The text with every `from` replaced by `to`.
inline std::string replacedAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, from.size()) == from) {
            replaced += to;
            at += from.size();
        } else {
            replaced += text[at++];
        }
    }
    return replaced;
}

inline std::string plainText(std::string_view text) {
    return replacedAll(text, "\u00A0", " ");
}

// "−1,5" or "−1.5" as the number −1.5.
inline double numberOf(std::string_view text) {
    return std::stod(replacedAll(replacedAll(text, "−", "-"), ",", "."));
}

} // namespace saddleplot::testing
