#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/Fields.h"
#include "simulation/Actor.h"

// Holds the tree while the actor is in state None (a customer whose looks are loading).
class aActionNone : public behavior::ActionTask {
public:
    behavior::SharedObject target;
    engine::Ref<Actor> cat;
    // `cat` was found on the tree's own object (an empty target).
    bool ownObject = false;

    static constexpr auto Fields() { return engine::FieldList(engine::F("target", &aActionNone::target)); }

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
        if (!actor) return behavior::TaskStatus::Failure;
        return actor->state == Actor::State::None ? behavior::TaskStatus::Running : behavior::TaskStatus::Success;
    }
};
