#pragma once
#include "simulation/TargetActorTask.h"

// A leaf that steps one state of the actor on its target object (empty: the tree's own):
// Failure without an actor, else the step's answer, done as Success and still running as
// Running.
template <bool (Actor::*Step)()>
class ActorStateTask : public TargetActorTask<behavior::ActionTask> {
public:
    behavior::TaskStatus OnStep() override {
        Actor* actor = cat.get();
        if (!actor) return behavior::TaskStatus::Failure;
        return (actor->*Step)() ? behavior::TaskStatus::Success : behavior::TaskStatus::Running;
    }
};

using aActionInBox = ActorStateTask<&Actor::ActionInBox>;
using aActionIdle = ActorStateTask<&Actor::ActionIdle>;
using aActionRest = ActorStateTask<&Actor::ActionRest>;
using aActionOrder = ActorStateTask<&Actor::ActionOrder>;
using aActionCook = ActorStateTask<&Actor::ActionCook>;
using aActionServe = ActorStateTask<&Actor::ActionServe>;
using aActionOut = ActorStateTask<&Actor::ActionOut>;
