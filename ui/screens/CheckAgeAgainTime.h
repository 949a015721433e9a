#pragma once

// The time of the next age question, kept in the preference "CheckAgeAgainTime" as a UTC
// time in the round-trip form (2025-01-01T08:00:00.0000000Z), which reads the same whatever
// the device's language or region.
class CheckAgeAgainTime {
public:
    static constexpr const char* playerprefs_key = "CheckAgeAgainTime";

    // Stores the present UTC time plus the common-configuration "CheckAgeAgain" months
    // (0 when the key is missing).
    static void StoreNext();
    // A time is stored and the present UTC time is at or past it. A stored text that does not
    // read as a time counts as due, so the question is asked again rather than never.
    static bool IsDue();
};
