#pragma once
#include <atomic>
#include <cstddef>

namespace YARQ::WebEngine::NetworkCommon {

// Bounds on what a peer can make the decoder do. A body, a length prefix, a field's announced
// length or inflated data past maxBodyBytes is a decode failure rather than an allocation of
// up to 2 GiB; values nested deeper than maxNesting (records in records, lists in lists) too.
struct ProtocolLimits {
    static constexpr size_t kDefaultMaxBodyBytes = 16u << 20;
    static constexpr int maxNesting = 64;

    static size_t maxBodyBytes() { return s_maxBodyBytes.load(std::memory_order_relaxed); }
    // A setting: tests and tools lower it; the game keeps the default.
    static void SetMaxBodyBytes(size_t bytes) { s_maxBodyBytes.store(bytes, std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> s_maxBodyBytes{kDefaultMaxBodyBytes};
};

}  // namespace YARQ::WebEngine::NetworkCommon
