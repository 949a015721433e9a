/*
 * Swaps in a log sink that stores lines in memory, and puts the old one back at the end.
 */
#include "platform/engine/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the object must stay put while installed.
    m_previous = Log::SetSink([this](Log::Level level, std::string_view text) {
        std::lock_guard lock(m_mutex);
        m_entries.push_back({level, std::string(text)});
    });
}

// Nested captures must end in reverse order to restore the right sink.
LogCapture::~LogCapture() { Log::SetSink(std::move(m_previous)); }

std::vector<LogCapture::Entry> LogCapture::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries;
}

bool LogCapture::Contains(Log::Level level, std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace engine
