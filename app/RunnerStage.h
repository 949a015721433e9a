#pragma once
#include "RunnerOptions.h"
#include "platform/engine/World.h"

// The runner's part in a stage run: the data folder's one clock (resumed in both modes, moved
// on by --away, then by the frames or by real time) and how the game's state is written (the
// clock first, then the preferences and the saves: at once in real time, at most every 100 ms
// of wall time while fast-forwarding).
void PrepareStageRun(const RunnerOptions& options, engine::WorldOptions& worldOptions);
