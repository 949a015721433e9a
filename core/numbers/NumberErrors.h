#pragma once
#include <stdexcept>

// Failures of number arithmetic and of reading number text. They pass to the caller
// unchanged; whoever can recover catches them.

// A result too large for its type (a decimal beyond 96 bits at scale 0, an integer out of range).
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// A division or remainder by zero.
class DivideByZeroError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// A text that is not a number in the expected form.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
