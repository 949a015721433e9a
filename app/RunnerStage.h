#pragma once
#include "RunnerOptions.h"
#include "platform/engine/World.h"

// The runner's part in a stage run: the data folder's clock (resumed, moved on by --away,
// stored at quit) and how often the running stage's save is written while fast-forwarding.
void PrepareStageRun(const RunnerOptions& options, engine::WorldOptions& worldOptions);
// Before the world quits: the clock of the data folder is stored for the next run.
void FinishStageRun(const RunnerOptions& options);
