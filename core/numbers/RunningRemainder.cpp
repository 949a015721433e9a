#include "core/numbers/RunningRemainder.h"

#include <cmath>

double RunningRemainder::Of(double value, int period) {
    const double length = period;
    if (period == period_ && value >= 0) {
        const double rest = value - static_cast<double>(periods_) * length;
        if (rest >= 0 && rest < length) return rest;
    }
    const double rest = std::fmod(value, length);
    // Below 2^53 the periods passed times the period is a whole double, so the count read back
    // from the remainder is exact.
    const bool keep = period > 0 && value >= 0 && value < 0x1p53;
    period_ = keep ? period : 0;
    periods_ = keep ? static_cast<int64_t>((value - rest) / length) : 0;
    return rest;
}
