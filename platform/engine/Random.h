#pragma once
#include <cstdint>

namespace engine {

// The engine's one random generator (xorshift128), process-wide and seedable, so that a run
// with the same seed and inputs draws the same numbers.
class Random {
public:
    static void InitState(int32_t seed);

    // A whole number with min <= n < max; min when the range is empty.
    static int32_t Range(int32_t min, int32_t max);
    // A float with min <= f <= max (both ends possible).
    static float Range(float min, float max);
    // A float in [0, 1], both ends possible.
    static float Value();

private:
    static uint32_t NextU32();
};

}  // namespace engine
