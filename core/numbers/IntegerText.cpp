/*
 * Turns a read's error code into a message that quotes the input as it was given.
 */
#include "core/numbers/IntegerText.h"

std::string IntegerText::Describe(Error error, std::string_view text) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    switch (error) {
        case Error::None: return {};
        case Error::Empty: return "no number (empty text)";
        case Error::NotAWholeNumber: return quoted + " is not a whole number";
        case Error::OutOfRange: return quoted + " is out of range";
    }
    // Reached only by a value outside the enumerators.
    return {};
}
