#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace YARQ::WebEngine::NetworkCommon {

// zlib (RFC 1950) streams: deflate at the default level, streaming inflate.
struct CCompressor {
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // Throws for corrupt or truncated data, and for output past the body limit
    // (ProtocolLimits), so that a small bomb cannot fill the memory.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data);
};

}  // namespace YARQ::WebEngine::NetworkCommon
