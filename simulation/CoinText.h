#pragma once
#include <string>

#include "core/numbers/BigDecimal.h"

// A coin amount for the timeline: exact, in plain decimal notation ("520", "37.8"); the unit
// text for amounts of more than 28 digits.
std::string CoinText(const ProjectQZR::Shared::BigDecimal& value);
