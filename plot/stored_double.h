#pragma once

#include "plot_errors.h"

#include <cmath>

namespace saddleplot {

// Formulas are evaluated in long double (80-bit on x86-64) and every quantity kept between
// steps is stored as a double. Storing is where the floating-point unit would report what
// went wrong, so this is where we do: beyond the double range is an overflow, not a number
// is an invalid operation. Nothing infinite or NaN gets further.
inline double stored(long double value) {
    if (std::isnan(value))
        throw InvalidFloatingPointOperation();
    const double result = static_cast<double>(value);
    if (std::isinf(result))
        throw FloatingPointOverflow();
    return result;
}

} // namespace saddleplot
