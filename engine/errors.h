#pragma once

#include <stdexcept>
#include <string>

namespace bazis {

// Failures of the engine travel as exceptions whose message is the exact text
// the user sees. A caller tells the two kinds apart by type.

// A cell text that is not a number: "'%s' is not a valid floating point value".
// what() stops at a NUL byte of the text; Message() holds it whole.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);

    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Division by zero, an invalid operation or an overflow, with one of the three
// messages below.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kDivisionByZeroMessage[] = "Floating point division by zero";
inline constexpr char kInvalidOperationMessage[] = "Invalid floating point operation";
inline constexpr char kOverflowMessage[] = "Floating point overflow";

}  // namespace bazis
