/*
 * Turns fractional units into whole ticks through one rounding helper, so FromSeconds(1.5) gives
 * 15,000,000 ticks.
 */
#include "platform/engine/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

int64_t TimeSpan::RoundToTicks(double value, int64_t unitTicks) {
    // std::round takes halves away from zero: 0.5 becomes 1 and -0.5 becomes -1.
    const double ticks = std::round(value * static_cast<double>(unitTicks));
    if (std::isnan(ticks)) return 0;
    // 2^63 as a double; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The range checks come before the cast, which is undefined for a double outside int64_t. The
    // lower test is strict because -2^63 itself fits.
    if (ticks >= limit) return std::numeric_limits<int64_t>::max();
    if (ticks < -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(RoundToTicks(days, TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(RoundToTicks(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(RoundToTicks(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(RoundToTicks(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundToTicks(milliseconds, TicksPerMillisecond));
}

}  // namespace engine
