#pragma once
#include "platform/engine/FieldsFwd.h"
#include "simulation/SharedState.h"
#include "simulation/TargetActorTask.h"

// Success when the actor on the target is in the named state; Failure otherwise or without one.
class aCheckState : public TargetActorTask<behavior::ConditionalTask> {
public:
    SharedState state;

    template <class Self = aCheckState>
    static constexpr auto Fields() {
        return engine::FieldList(TargetActorTask::Fields<Self>(), engine::F("state", &Self::state));
    }

    behavior::TaskStatus OnStep() override {
        const Actor* actor = cat.get();
        return actor && actor->state == state.Value() ? behavior::TaskStatus::Success : behavior::TaskStatus::Failure;
    }
};
