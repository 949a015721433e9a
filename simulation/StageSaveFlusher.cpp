#include "simulation/StageSaveFlusher.h"

#include "simulation/Stage.h"

void StageSaveFlusher::Flush() {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->StageSaveData()) stage->StageSaveData()->Flush();
}

void StageSaveFlusher::LateUpdate() {
    Stage* stage = Stage::Instance_noneCreate();
    if (!stage || !stage->StageSaveData() || !stage->StageSaveData()->IsDirty()) return;
    if (minWallSecondsBetweenWrites > 0 && wallSeconds) {
        const double now = wallSeconds();
        if (now - _lastWrite < minWallSecondsBetweenWrites) return;
        _lastWrite = now;
    }
    stage->StageSaveData()->Flush();
}

void StageSaveFlusher::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void StageSaveFlusher::OnApplicationQuit() { Flush(); }
