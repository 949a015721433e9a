#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

// Collects every log line while it lives (instead of printing it), for tests that check
// what was logged. Restores the previous sink when destroyed.
class LogCapture {
public:
    struct Entry {
        Log::Level level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> entries() const;
    // True when a line of this level contains fragment.
    bool Contains(Log::Level level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    Log::Sink m_previous;
};

}  // namespace engine
