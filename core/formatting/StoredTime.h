#pragma once
#include <optional>
#include <string_view>

#include "platform/engine/DateTime.h"

// A point in time kept in a preference, the one home of the stored time forms: UTC in the
// round-trip form (2025-01-01T08:00:00.0000000Z), which reads the same whatever the device's
// language, region or time zone; or, for the keys whose form is fixed so ("AdBoost",
// "AdBoostMax"), UTC in the fixed form "yyyy-MM-dd HH:mm:ss".
class StoredTime {
public:
    static void Store(std::string_view key, engine::DateTime time);
    // Nothing when the key is missing or its text does not read as a time.
    static std::optional<engine::DateTime> Read(std::string_view key);
    static void StoreFixed(std::string_view key, engine::DateTime utc);
    // Nothing when the key is missing; the earliest time when its text does not read.
    static std::optional<engine::DateTime> ReadFixed(std::string_view key);
    // Whole minutes from the stored time to now, truncated; 0 when nothing readable is stored
    // or the stored time lies ahead.
    static int64_t MinutesSince(std::string_view key);
};
