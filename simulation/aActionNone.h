#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/Fields.h"
#include "simulation/Actor.h"

// Holds the tree while the actor is in state None (a customer whose looks are loading).
class aActionNone : public behavior::ActionTask {
public:
    behavior::SharedObject target;
    engine::Ref<Actor> cat;

    static constexpr auto Fields() { return engine::FieldList(engine::F("target", &aActionNone::target)); }

    void OnBegin() override { cat = ObjectOf(target).GetComponent<Actor>(); }
    behavior::TaskStatus OnStep() override {
        const Actor* actor = cat.get();
        if (!actor) return behavior::TaskStatus::Failure;
        return actor->state == Actor::State::None ? behavior::TaskStatus::Running : behavior::TaskStatus::Success;
    }
};
