// The drawing command reports bad input by message boxes; these exceptions are for what
// escapes it: texts that are not numbers and values the floating-point unit cannot hold.
// Their message() is the exact text the error report shows (before it adds a period).
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace saddleplot {

class PlotError : public std::exception {
public:
    explicit PlotError(std::string message)
        : message_(std::make_shared<const std::string>(std::move(message))) {}
    // The whole text: a field can hold a pasted NUL character, which would end what().
    const std::string& message() const noexcept { return *message_; }
    const char* what() const noexcept override { return message_->c_str(); }

private:
    std::shared_ptr<const std::string> message_; // shared, so copying cannot throw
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
