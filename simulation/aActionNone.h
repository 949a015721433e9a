#pragma once
#include "simulation/TargetActorTask.h"

// Holds the tree while the actor is in state None (a customer whose looks are loading).
class aActionNone : public TargetActorTask<behavior::ActionTask> {
public:
    behavior::TaskStatus OnStep() override {
        const Actor* actor = cat.get();
        if (!actor) return behavior::TaskStatus::Failure;
        return actor->state == Actor::State::None ? behavior::TaskStatus::Running : behavior::TaskStatus::Success;
    }
};
