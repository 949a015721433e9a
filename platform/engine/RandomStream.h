#pragma once
#include <cstdint>

namespace engine {

// One seeded sequence of random numbers (xorshift128). The same seed gives the same numbers.
class RandomStream {
public:
    // Expands a 32-bit seed into the state (the generator's historical seeding).
    void InitState(int32_t seed);
    // Fills the state from a 64-bit seed (splitmix64), for streams derived from a run seed.
    void InitState64(uint64_t seed);

    // A whole number with min <= n < max; min when the range is empty.
    int32_t Range(int32_t min, int32_t max);
    // A float with min <= f <= max (both ends possible).
    float Range(float min, float max);
    // A float in [0, 1], both ends possible.
    float Value();
    uint32_t NextU32();

private:
    uint32_t state_[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};

}  // namespace engine
