#include "platform/engine/Random.h"

namespace engine {
namespace {
RandomStream s_simulation;
RandomStream s_screens;
RandomStream s_platform;
uint64_t s_runSeed = 0;
// Distinct offsets of the derived streams from the run seed.
constexpr uint64_t kScreensStream = 0x53435245454E5331ull;
constexpr uint64_t kPlatformStream = 0x504C4154464F524Dull;
}  // namespace

void Random::SeedStreams(uint64_t runSeed) {
    s_runSeed = runSeed;
    // The simulation keeps the generator's historical seeding, so seeded runs stay the same.
    s_simulation.InitState(static_cast<int32_t>(static_cast<uint32_t>(runSeed)));
    s_screens.InitState64(runSeed ^ kScreensStream);
    s_platform.InitState64(runSeed ^ kPlatformStream);
}

uint64_t Random::RunSeed() { return s_runSeed; }
void Random::InitState(int32_t seed) { s_simulation.InitState(seed); }
int32_t Random::Range(int32_t min, int32_t max) { return s_simulation.Range(min, max); }
float Random::Range(float min, float max) { return s_simulation.Range(min, max); }
float Random::Value() { return s_simulation.Value(); }

RandomStream& Random::Simulation() { return s_simulation; }
RandomStream& Random::Screens() { return s_screens; }
RandomStream& Random::Platform() { return s_platform; }

}  // namespace engine
