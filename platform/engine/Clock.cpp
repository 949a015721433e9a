/*
 * Keeps the one device clock, in UTC ticks counted from a start instant. The virtual source adds
 * up frame steps and skips, and its result is kept until one of them moves it; the paced source
 * reads the steady clock instead. Reset comes first in a run, as it replaces the whole state.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

struct ClockState {
    ClockSource source = ClockSource::Virtual;
    int64_t startTicks = DateTime(2024, 1, 1, DateTimeKind::Utc).ticks();
    // Frames of exactly Time::FrameStep are counted, so that 60 of them make exactly one
    // second however long the run; other steps are summed in seconds.
    int64_t standardFrames = 0;
    double otherSeconds = 0.0;
    int64_t skippedTicks = 0;
    TimeSpan localOffset;
    std::chrono::steady_clock::time_point pacedFrom;
};
ClockState s_clock;

}  // namespace

void Clock::Reset(ClockSource source, DateTime start, TimeSpan localOffset) {
    s_clock = ClockState{};
    // Without this, UtcNow would go on giving the instant kept from before the reset.
    nowKept_ = false;
    s_clock.source = source;
    s_clock.localOffset = localOffset;
    s_clock.pacedFrom = std::chrono::steady_clock::now();
    // Set the offset first: converting a local start instant uses it.
    s_clock.startTicks = start.kind() == DateTimeKind::Local ? start.ToUniversalTime().ticks() : start.ticks();
}

DateTime Clock::ReadNow() {
    // Returns without setting nowKept_, so UtcNow comes back here on each paced reading.
    if (s_clock.source == ClockSource::Paced) {
        const auto passed = std::chrono::steady_clock::now() - s_clock.pacedFrom;
        return DateTime(s_clock.startTicks, DateTimeKind::Utc)
            .AddTicks(std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(passed).count());
    }
    // Multiplies before dividing, so the rounding does not build up: one frame gives 166,666
    // ticks, yet 60 give exactly 10,000,000, not 9,999,960.
    const int64_t stepped = s_clock.standardFrames * TimeSpan::TicksPerSecond / 60 +
                            std::llround(s_clock.otherSeconds * TimeSpan::TicksPerSecond);
    now_ = DateTime(s_clock.startTicks, DateTimeKind::Utc).AddTicks(stepped).AddTicks(s_clock.skippedTicks);
    nowKept_ = true;
    return now_;
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

TimeSpan Clock::localOffset() { return s_clock.localOffset; }

ClockSource Clock::source() { return s_clock.source; }

void Clock::AdvanceFrame(float unscaledStep) {
    // An exact comparison on purpose: a step that differs at all is summed in seconds. Zero,
    // negative and non-finite steps leave the clock and the kept instant as they are.
    if (unscaledStep == Time::FrameStep)
        ++s_clock.standardFrames;
    else if (unscaledStep > 0.0f && std::isfinite(unscaledStep))
        s_clock.otherSeconds += unscaledStep;
    else
        return;
    nowKept_ = false;
}

void Clock::Skip(TimeSpan span) {
    // A zero span passes and changes nothing.
    if (s_clock.source == ClockSource::Paced || span < TimeSpan()) {
        Log::Error("Clock: cannot skip " + std::to_string(span.totalSeconds()) + " s on this clock");
        return;
    }
    s_clock.skippedTicks += span.ticks();
    nowKept_ = false;
}

}  // namespace engine
