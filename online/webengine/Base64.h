#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace YARQ::WebEngine::NetworkCommon {

// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Throws std::invalid_argument for text that is not Base64.
    static std::vector<uint8_t> Decode(const std::string& text);
};

}  // namespace YARQ::WebEngine::NetworkCommon
