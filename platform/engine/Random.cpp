#include "platform/engine/Random.h"

namespace engine {
namespace {
uint32_t s_state[4] = {123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(int32_t seed) {
    // Expands the seed into the four state words with a linear congruential step.
    uint32_t s = static_cast<uint32_t>(seed);
    for (uint32_t& word : s_state) {
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
        word = s;
    }
    if ((s_state[0] | s_state[1] | s_state[2] | s_state[3]) == 0) s_state[0] = 1;
}

uint32_t Random::NextU32() {
    uint32_t t = s_state[0] ^ (s_state[0] << 11);
    s_state[0] = s_state[1];
    s_state[1] = s_state[2];
    s_state[2] = s_state[3];
    s_state[3] = s_state[3] ^ (s_state[3] >> 19) ^ t ^ (t >> 8);
    return s_state[3];
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextU32() % span));
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(NextU32() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
