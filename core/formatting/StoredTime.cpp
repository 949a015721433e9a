/*
 * Converts points in time to preference text and back. The two forms are not interchangeable, so a
 * key must be read by the counterpart of the method that wrote it; MinutesSince builds on Read and
 * so needs keys written by Store.
 */
#include "core/formatting/StoredTime.h"

#include <string>

#include "core/formatting/CultureInfo.h"
#include "core/formatting/DateTimeFormat.h"
#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"

void StoredTime::Store(std::string_view key, engine::DateTime time) {
    engine::PlayerPrefs::SetString(key, time.ToUniversalTime().ToRoundTripText().view());
}

std::optional<engine::DateTime> StoredTime::Read(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    return engine::DateTime::ParseRoundTrip(text);
}

// Does no conversion, so the caller must pass a time already in UTC.
void StoredTime::StoreFixed(std::string_view key, engine::DateTime utc) {
    engine::PlayerPrefs::SetString(key, utc.ToFixedString());
}

std::optional<engine::DateTime> StoredTime::ReadFixed(std::string_view key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    const std::optional<engine::DateTime> read = DateTimeFormat::Parse(text, CultureInfo::Invariant());
    if (!read) return engine::DateTime::MinValue();
    // The fixed text carries no zone, so the kind is set here.
    return engine::DateTime::SpecifyKind(*read, engine::DateTimeKind::Utc);
}

int64_t StoredTime::MinutesSince(std::string_view key) {
    const std::optional<engine::DateTime> stored = Read(key);
    if (!stored) return 0;
    const engine::TimeSpan away = engine::Clock::UtcNow() - stored->ToUniversalTime();
    // 119 seconds give 1.
    return away.ticks() > 0 ? away.ticks() / engine::TimeSpan::TicksPerMinute : 0;
}
