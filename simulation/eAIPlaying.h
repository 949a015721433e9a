#pragma once
#include "platform/behavior/Task.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"

// Holds the tree (Running) while the running stage's actors are not Playing. Inline, so that
// a tree's stop at it (every cat's tree asks it every frame) is one function.
class eAIPlaying : public ::behavior::ActionTask {
public:
    ::behavior::TaskStatus OnStep() override {
        // Read again each step: a stage load replaces the manager while a tree may still run.
        const Stage* stage = Stage::Instance_noneCreate();
        const ActBehaviorManager* manager = stage ? stage->ActBehaviorManager() : nullptr;
        return manager && manager->Playing ? ::behavior::TaskStatus::Success : ::behavior::TaskStatus::Running;
    }
};
