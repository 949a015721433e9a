/*
 * Writes times to preferences as UTC text and reads them back, counting elapsed minutes from the
 * same text.
 */
#include "ui/screens/StoredTime.h"

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"

void StoredTime::Store(std::string_view key, engine::DateTime time) {
    engine::PlayerPrefs::SetString(std::string(key), time.ToUniversalTime().ToRoundTripString());
}

std::optional<engine::DateTime> StoredTime::Read(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(std::string(key), "");
    if (text.empty()) return std::nullopt;
    return engine::DateTime::ParseRoundTrip(text);
}

int64_t StoredTime::MinutesSince(std::string_view key) {
    const std::optional<engine::DateTime> stored = Read(key);
    if (!stored) return 0;
    const engine::TimeSpan away = engine::Clock::UtcNow() - stored->ToUniversalTime();
    // Integer division drops the started minute, so 119 seconds give 1; a clock set back to before
    // the stored time makes the span negative and gives 0.
    return away.ticks() > 0 ? away.ticks() / engine::TimeSpan::TicksPerMinute : 0;
}
