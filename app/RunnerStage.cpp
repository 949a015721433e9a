#include "RunnerStage.h"

#include "RunClock.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SavePoint.h"

namespace {
// While fast-forwarding, the game's state is written at most this often (wall time), so an hour
// of play does not spend its time writing files; a kill loses at most this window.
constexpr double kFastForwardSaveSpacing = 0.1;
}  // namespace

void PrepareStageRun(const RunnerOptions& options, engine::WorldOptions& worldOptions) {
    worldOptions.services.clockSource = options.realtime ? engine::ClockSource::Paced : engine::ClockSource::Virtual;
    worldOptions.services.clockStart = RunClock::StartFor(options.dataDir, options.awaySeconds);
    engine::SavePoint::SetPacing({options.realtime ? 0 : kFastForwardSaveSpacing,
                                  [dataDir = options.dataDir] { RunClock::Store(dataDir, engine::Clock::UtcNow()); },
                                  {}});
}
