#pragma once
#include <cstdint>

namespace YARQAssets {

// Retention flags of bundle requests, or-combined per bundle.
struct SaveFlag {
    static constexpr int32_t None = 0;
    static constexpr int32_t Global = 1;   // held until the resource caches are cleared
    static constexpr int32_t Ingame = 2;   // released by the in-game clearing
    static constexpr int32_t Caching = 4;  // only fetched into the disk cache (late queue)
};

}  // namespace YARQAssets
