#include "simulation/StageSaveFlusher.h"

#include "platform/engine/TypeRegistry.h"
#include "simulation/Stage.h"

WHISK_COMPONENT(StageSaveFlusher, engine::Behaviour);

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
