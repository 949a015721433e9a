#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/Log.h"

namespace fuzz {

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Silences the log once: the readers report every refused input, which would swamp the run.
inline void QuietLog() {
    static const bool quiet = (engine::Log::SetSink([](engine::Log::Level, std::string_view) {}), true);
    (void)quiet;
}

}  // namespace fuzz
