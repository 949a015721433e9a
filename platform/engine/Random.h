#pragma once
#include <cstdint>

#include "platform/engine/RandomStream.h"

namespace engine {

// The engine's random streams, each derived from the run seed, so that a draw in one part
// never shifts another: the simulation (the static functions below), the screens
// (`Screens()`) and the platform stand-ins (`Platform()`). The same seed and inputs give the
// same numbers in every stream.
class Random {
public:
    // Seeds every stream from the run seed (the engine does it when a world starts).
    static void SeedStreams(uint64_t runSeed);
    // The run seed the streams were last seeded from.
    static uint64_t RunSeed();

    // --- the simulation stream ---
    static void InitState(int32_t seed);
    // A whole number with min <= n < max; min when the range is empty.
    static int32_t Range(int32_t min, int32_t max);
    // A float with min <= f <= max (both ends possible).
    static float Range(float min, float max);
    // A float in [0, 1], both ends possible.
    static float Value();

    static RandomStream& Simulation();
    static RandomStream& Screens();
    static RandomStream& Platform();
};

}  // namespace engine
