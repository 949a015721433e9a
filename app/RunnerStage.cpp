#include "RunnerStage.h"

#include <chrono>

#include "RunClock.h"
#include "platform/engine/Clock.h"
#include "simulation/StageSaveFlusher.h"

namespace {
// While fast-forwarding, the stage save is written at most this often (wall time), so an hour
// of play does not spend its time writing files; a kill loses at most this window.
constexpr double kFastForwardSaveSpacing = 0.1;
}  // namespace

void PrepareStageRun(const RunnerOptions& options, engine::WorldOptions& worldOptions) {
    if (options.realtime) {
        StageSaveFlusher::minWallSecondsBetweenWrites = 0;
        StageSaveFlusher::wallSeconds = nullptr;
        return;
    }
    worldOptions.services.clockStart = RunClock::StartFor(options.dataDir, options.awaySeconds);
    StageSaveFlusher::minWallSecondsBetweenWrites = kFastForwardSaveSpacing;
    StageSaveFlusher::wallSeconds = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

void FinishStageRun(const RunnerOptions& options) {
    if (!options.realtime) RunClock::Store(options.dataDir, engine::Clock::UtcNow());
}
