#pragma once
#include <cstdint>

// The remainder of a count of seconds (or any value that mostly grows) by a whole period: the
// same double as std::fmod, worked out from the number of whole periods found by the last call.
// While the value stays within that period the remainder is one subtraction, which is exact (the
// value and the periods passed are within a factor two of each other); a value outside it, a
// negative or a huge one, or a new period asks std::fmod again.
class RunningRemainder {
public:
    double Of(double value, int period);

private:
    int period_ = 0;
    int64_t periods_ = 0;
};
