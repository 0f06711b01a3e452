// A number typed into one of the section explorer's fields: read as the parameter fields read
// theirs, but with a point or a comma whatever the locale, and a typeset minus as the field
// writes it; or what to tell the user of the text.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace saddleplot {

// The text's number, or the message for a text that is not one (in Russian, as the fields'
// messages are, with its example written with decimalSeparator): empty or blank, too large
// for a double, or not a number. Only the first comma is a decimal mark.
std::variant<double, std::string> readTypedNumber(std::string_view text, char decimalSeparator);

} // namespace saddleplot
