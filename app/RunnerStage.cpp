/*
 * Fills in the clock part of the world options and sets the save pacing, so it must run before the
 * world is made from them.
 */
#include "RunnerStage.h"

#include "RunClock.h"
#include "platform/engine/Clock.h"
#include "platform/engine/SavePoint.h"

void PrepareStageRun(const RunnerOptions& options, engine::WorldOptions& worldOptions) {
    worldOptions.services.clockSource = options.realtime ? engine::ClockSource::Paced : engine::ClockSource::Virtual;
    worldOptions.services.clockStart = RunClock::StartFor(options.dataDir, options.awaySeconds);
    // The hook runs at later saves, so it keeps its own copy of the folder.
    engine::SavePoint::SetPacing({options.realtime ? 0 : engine::SavePoint::FastForwardSpacing,
                                  [dataDir = options.dataDir] { RunClock::Store(dataDir, engine::Clock::UtcNow()); },
                                  {}});
}
