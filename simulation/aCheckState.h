#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/Fields.h"
#include "simulation/Actor.h"
#include "simulation/SharedState.h"

// Success when the actor on the target is in the named state; Failure otherwise or without one.
class aCheckState : public behavior::ConditionalTask {
public:
    behavior::SharedObject target;
    engine::Ref<Actor> cat;
    // `cat` was found on the tree's own object (an empty target).
    bool ownObject = false;
    SharedState state;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &aCheckState::target), engine::F("state", &aCheckState::state));
    }

    // A task begins again after every answer but Running: the actor is looked up again only
    // when the target may name another object than before.
    void OnBegin() override {
        const bool own = !target.Value();
        if (cat && own && ownObject) return;
        engine::GameObject& object = ObjectOf(target);
        if (!cat || &cat->gameObject() != &object) cat = object.GetComponent<Actor>();
        ownObject = own;
    }
    behavior::TaskStatus OnStep() override {
        const Actor* actor = cat.get();
        return actor && actor->state == state.Value() ? behavior::TaskStatus::Success : behavior::TaskStatus::Failure;
    }
};
