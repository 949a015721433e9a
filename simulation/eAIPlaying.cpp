#include "simulation/eAIPlaying.h"

#include "simulation/Stage.h"

namespace {

ActBehaviorManager* RunningManager() {
    Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->ActBehaviorManager() : nullptr;
}

}  // namespace

::behavior::TaskStatus eAIPlaying::OnStep() {
    // Read again each step: a stage load replaces the manager while a tree may still run.
    behavior = RunningManager();
    return behavior && behavior->Playing ? ::behavior::TaskStatus::Success : ::behavior::TaskStatus::Running;
}
