#pragma once
#include <optional>
#include <string_view>

#include "platform/engine/DateTime.h"

// A point in time kept in a preference as UTC in the round-trip form
// (2025-01-01T08:00:00.0000000Z), which reads the same whatever the device's language, region
// or time zone.
class StoredTime {
public:
    static void Store(std::string_view key, engine::DateTime time);
    // Nothing when the key is missing or its text does not read as a time.
    static std::optional<engine::DateTime> Read(std::string_view key);
    // Whole minutes from the stored time to now, truncated; 0 when nothing readable is stored
    // or the stored time lies ahead.
    static int64_t MinutesSince(std::string_view key);
};
