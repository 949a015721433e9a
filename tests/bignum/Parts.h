#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"

// The stored parts of a value as "mantissa e exponent", the mantissa in its exact invariant
// text, so that a test sees the scale as well as the value ("1.00e3").
inline std::string Parts(const ProjectQZR::Shared::BigDecimal& value) {
    return value.Mantissa().ToInvariantString() + "e" + std::to_string(value.Exponent());
}

inline Decimal Dec(const char* text) { return Decimal::ParseInvariant(text); }
