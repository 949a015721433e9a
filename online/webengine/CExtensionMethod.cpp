#include "online/webengine/CExtensionMethod.h"

#include <algorithm>
#include <stdexcept>

namespace YARQ::WebEngine::NetworkCommon {
namespace {

void PutWord(std::array<uint8_t, 16>& out, int at, uint32_t word) {
    for (int i = 0; i < 4; ++i) out[at * 4 + i] = static_cast<uint8_t>(word >> (8 * i));
}

uint32_t GetWord(std::span<const uint8_t> bytes, int at) {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(bytes[at * 4 + i]) << (8 * i);
    return word;
}

}  // namespace

std::array<uint8_t, 16> CExtensionMethod::GetBytes(const Decimal& value) {
    const UInt128 c = value.Coefficient();
    std::array<uint8_t, 16> out{};
    PutWord(out, 0, static_cast<uint32_t>(c));
    PutWord(out, 1, static_cast<uint32_t>(c >> 32));
    PutWord(out, 2, static_cast<uint32_t>(c >> 64));
    PutWord(out, 3, (static_cast<uint32_t>(value.Scale()) << 16) | (value.IsNegative() ? 0x80000000u : 0u));
    return out;
}

Decimal CExtensionMethod::ToDecimal(std::span<const uint8_t> bytes) {
    if (bytes.size() != 16) throw std::invalid_argument("A decimal must be created from exactly 16 bytes");
    const uint32_t flags = GetWord(bytes, 3);
    const int scale = static_cast<int>((flags >> 16) & 0xFF);
    if ((flags & 0x7F00FFFFu) != 0 || scale > Decimal::kMaxScale)
        throw std::invalid_argument("Decimal's scale value must be between 0 and 28, inclusive, with no other bits set");
    const UInt128 c = static_cast<UInt128>(GetWord(bytes, 0)) | (static_cast<UInt128>(GetWord(bytes, 1)) << 32) |
                      (static_cast<UInt128>(GetWord(bytes, 2)) << 64);
    return Decimal::FromParts(c, scale, (flags & 0x80000000u) != 0);
}

std::string CExtensionMethod::ToHexPairs(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const size_t shown = std::min(bytes.size(), kShownBytes);
    std::string text;
    text.reserve(shown * 3 + 4);
    for (size_t i = 0; i < shown; ++i) {
        if (i) text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    if (shown < bytes.size()) text += "-...";
    return text;
}

}  // namespace YARQ::WebEngine::NetworkCommon
