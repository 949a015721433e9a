/*
 * Registers two callbacks with the save point, one telling whether the running stage's save has
 * changes and one writing them, and takes them out again on destruction.
 */
#include "simulation/StageSaveFlusher.h"

#include "platform/engine/SavePoint.h"
#include "simulation/Stage.h"

namespace {

StageSaveData* RunningSave() {
    Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->StageSaveData() : nullptr;
}

}  // namespace

void StageSaveFlusher::Awake() {
    // Both callbacks look the stage up at each call, so a stage change needs no new registration.
    _part = engine::SavePoint::Add({[] {
                                        StageSaveData* save = RunningSave();
                                        return save && save->IsDirty();
                                    },
                                    [] {
                                        if (StageSaveData* save = RunningSave()) save->Flush();
                                    }});
}

void StageSaveFlusher::OnDestroy() {
    // A stage that goes before the quit keeps its last changes.
    if (StageSaveData* save = RunningSave()) save->Flush();
    engine::SavePoint::Remove(_part);
}
