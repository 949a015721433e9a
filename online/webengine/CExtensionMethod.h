#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/numbers/Decimal.h"

namespace YARQ::WebEngine::NetworkCommon {

// Conversions the serialiser and the error texts share.
struct CExtensionMethod {
    // Four little-endian 32-bit words: low, middle, high word of the 96-bit magnitude, then
    // the flags (scale in bits 16 to 23, sign in bit 31).
    static std::array<uint8_t, 16> GetBytes(const Decimal& value);
    // The inverse; throws std::invalid_argument for any length but 16 ("A decimal must be
    // created from exactly 16 bytes") and for flags that are no decimal.
    static Decimal ToDecimal(std::span<const uint8_t> bytes);
    // How many leading bytes an error text shows of a peer's data.
    static constexpr size_t kShownBytes = 16;
    // "0A-FF-03": the first kShownBytes bytes as upper-case hexadecimal pairs joined by '-',
    // followed by "-..." when there are more (error texts never carry a whole answer).
    static std::string ToHexPairs(std::span<const uint8_t> bytes);
};

}  // namespace YARQ::WebEngine::NetworkCommon
