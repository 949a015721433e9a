/*
 * Writes amounts with an exponent from 0 to 27 as plain digits and leaves others to the unit text.
 */
#include "simulation/CoinText.h"

std::string CoinText(const ProjectQZR::Shared::BigDecimal& value) {
    if (value.Exponent() < 0 || value.Exponent() > 27) return value.ToUnitString();
    std::string text = (value.Mantissa() * Decimal::PowerOfTen(value.Exponent())).ToInvariantString();
    // Zeros are trimmed only after a decimal point, so "520" keeps its zero, while "37.80" becomes
    // "37.8" and "520.00" becomes "520".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}
