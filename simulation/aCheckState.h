#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/FieldsFwd.h"
#include "simulation/SharedState.h"
#include "simulation/TargetActorTask.h"

// Success when the actor on the target is in the named state; Failure otherwise or without one.
// A case test (behavior::CaseTest): the checks of a cat's tree, one per state, are answered
// by one look at its state.
class aCheckState : public TargetActorTask<behavior::ConditionalTask> {
public:
    SharedState state;

    template <class Self = aCheckState>
    static constexpr auto Fields() {
        return engine::FieldList(TargetActorTask::Fields<Self>(), engine::F("state", &Self::state));
    }

    int64_t Case() const { return static_cast<int64_t>(state.Value()); }
    bool SameSubject(const aCheckState& other) const { return target.Value() == other.target.Value(); }
    std::optional<int64_t> Key() { return StateOf(BeginActor()); }

    behavior::TaskStatus OnStep() override {
        return StateOf(cat.get()) == Case() ? behavior::TaskStatus::Success : behavior::TaskStatus::Failure;
    }

private:
    static std::optional<int64_t> StateOf(const Actor* actor) {
        return actor ? std::optional<int64_t>(static_cast<int64_t>(actor->state)) : std::nullopt;
    }
};
