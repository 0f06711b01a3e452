// Numbers as a teacher writes them on the board, for every text a person reads: the readout,
// the explorer, the section view, the GIF, the print caption. Short, correctly rounded, in the
// user's decimal mark. The numbers the drawing command reads and the messages it shows are
// written by number_text.h instead, as they always have been.
#pragma once

#include "wide_double.h"

#include <cstdint>
#include <optional>
#include <string>

namespace saddleplot {

constexpr int kBoardDigits = 6;       // significant digits of a number written for people
constexpr int kApproximateDigits = 4; // of a value written after "≈"

// "0,45", "−2", "272,75", "1234568", "1,5·10⁻⁸": rounded to nearest (ties to even) at `digits`
// significant digits, an integer part that is longer kept whole; trailing zeros dropped, no
// "−0", a typeset minus and the decimal mark given. Below 10^-5 and from 10^15 on, as a power
// of ten. "∞" and "−∞" for infinities, "—" for NaN.
std::string boardNumber(double value, char decimalMark, int digits = kBoardDigits);
// The same for a value beyond the double's range, a square of an extreme divisor.
std::string boardNumber(const WideDouble& value, char decimalMark, int digits = kBoardDigits);

// The same number as a field shows it for editing, in a form the fields read back: a
// hyphen-minus, and an exponent written as the fields take it ("−1,5·10⁻⁸" is "-1,5E-8").
// Empty for an infinite value or NaN.
std::string editableNumber(double value, char decimalMark);

// A number at a tick, a whole multiple of a spacing of 1, 2 or 5 times 10^power: as many
// decimals as the spacing has, so that "0,2" is never "0,19999" nor "0,200001" and neighbours
// always differ. A power of ten where a fixed text would be too long.
std::string tickNumber(double value, std::int64_t power, char decimalMark);

// The root of a square as the board writes it, where the square as written is the square of a
// short decimal: "2" for 4, "1,5" for 2,25, "0,3" for 0,09; none for 0,45 or 6.
std::optional<std::string> shortRoot(const WideDouble& square, char decimalMark);

} // namespace saddleplot
