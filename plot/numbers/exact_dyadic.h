// Exact sums and products of doubles, for the few quantities whose sign must be right to the
// last bit: which kind of curve a plane cuts decides on a sum being zero or not. Core, standard
// C++ only.
#pragma once

#include "wide_double.h"

#include <cstdint>
#include <vector>

namespace saddleplot {

// A dyadic number held exactly: a sign, a whole magnitude of any length and a power of two.
// Every double is one, and sums, differences and products of them are again one, with no
// rounding at all; rounded() gives the nearest wide number once the sum is done. Sizes grow
// with the spread of the operands' exponents: a product of four doubles from the far ends of
// their range takes a few hundred words, which a handful of operations can afford.
class ExactDyadic {
public:
    ExactDyadic() = default; // zero
    // Exact. The value must be finite.
    explicit ExactDyadic(double value);

    friend ExactDyadic operator+(const ExactDyadic& a, const ExactDyadic& b);
    friend ExactDyadic operator-(const ExactDyadic& a, const ExactDyadic& b);
    friend ExactDyadic operator-(ExactDyadic a);
    friend ExactDyadic operator*(const ExactDyadic& a, const ExactDyadic& b);

    // -1, 0 or +1.
    int sign() const;
    // The nearest wide number, ties to even: the one rounding of the whole computation.
    WideDouble rounded() const;

private:
    bool negative_ = false;
    std::vector<std::uint32_t> words_; // the magnitude, least significant first; empty for 0
    std::int64_t exponent_ = 0;        // the power of two of the magnitude's lowest bit

    void trim();
};

} // namespace saddleplot
