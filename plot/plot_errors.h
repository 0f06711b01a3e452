#pragma once

#include <stdexcept>
#include <string>

// The drawing command reports bad input by message boxes; these exceptions are for what
// escapes it: texts that are not numbers and values the floating-point unit cannot hold.
// Their what() is the exact text the error report shows (before it adds a period).
namespace saddleplot {

class PlotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field's text is not a number: "\"12a\" is an invalid float" / "... is an invalid integer".
class ConversionError : public PlotError {
public:
    using PlotError::PlotError;
};

class FloatingPointOverflow : public PlotError {
public:
    FloatingPointOverflow() : PlotError("Floating point overflow") {}
};

class InvalidFloatingPointOperation : public PlotError {
public:
    InvalidFloatingPointOperation() : PlotError("Invalid floating point operation") {}
};

} // namespace saddleplot
