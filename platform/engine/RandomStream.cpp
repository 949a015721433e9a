/*
 * Produces a repeatable number sequence from four state words. Either seeding method fills the
 * state, NextU32 advances it, and Value and both Range methods build on that, so the order of
 * draws decides the results.
 */
#include "platform/engine/RandomStream.h"

namespace engine {

void RandomStream::InitState(int32_t seed) {
    // Expands the seed into the four state words with a linear congruential step.
    uint32_t s = static_cast<uint32_t>(seed);
    for (uint32_t& word : state_) {
        s = 1812433253u * (s ^ (s >> 30)) + 1u;
        word = s;
    }
    // An all-zero state would produce zeros forever.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

void RandomStream::InitState64(uint64_t seed) {
    // One 64-bit mix fills two state words, so two rounds fill four.
    for (int i = 0; i < 4; i += 2) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        state_[i] = static_cast<uint32_t>(z);
        state_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t RandomStream::NextU32() {
    uint32_t t = state_[0] ^ (state_[0] << 11);
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
    return state_[3];
}

int32_t RandomStream::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Widened to 64 bits because the span can exceed an int32. For Range(-2, 3) the span is 5, and
    // a draw of 7 gives -2 + 2 = 0.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextU32() % span));
}

float RandomStream::Value() {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(NextU32() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
