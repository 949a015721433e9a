#pragma once
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace engine {

enum class ClockSource {
    // A start instant advanced by the unscaled frame time: the same run gives the same
    // dates, however fast the frames are stepped. The default for headless runs and tests.
    Virtual,
    // The start instant moved on by the real time that passes (paced runs): a paced run goes on
    // from the same moment as a fast-forwarded one would.
    Paced,
};

// The device clock: the one place game code reads the date and time from.
class Clock {
public:
    // Starts the clock at start (an unspecified kind counts as UTC), with localOffset as the
    // local time zone.
    static void Reset(ClockSource source, DateTime start, TimeSpan localOffset);

    // Inline: read several times a frame; the virtual clock's instant is worked out on the first
    // reading after it moved.
    static DateTime UtcNow() { return nowKept_ ? now_ : ReadNow(); }
    static DateTime Now();
    static TimeSpan localOffset();
    static ClockSource source();

    // Called once per frame with the unscaled frame step; moves the virtual clock.
    static void AdvanceFrame(float unscaledStep);
    // Moves the virtual clock forward by span at once (a skipped night in a test, the
    // offline time of a fast-forward). Refused with a log error for the paced clock or a
    // negative span.
    static void Skip(TimeSpan span);

private:
    static DateTime ReadNow();
    static inline DateTime now_;
    static inline bool nowKept_ = false;  // now_ is the virtual clock's instant (never for the paced one)
};

}  // namespace engine
