#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/FieldsFwd.h"
#include "simulation/Actor.h"

// A task on the actor of its target object (empty: the tree's own), found when the task begins.
template <class TaskBase>
class TargetActorTask : public TaskBase {
public:
    behavior::SharedObject target;
    engine::Ref<Actor> cat;
    // `cat` was found on the tree's own object (an empty target).
    bool ownObject = false;

    template <class Self = TargetActorTask>
    static constexpr auto Fields() { return engine::FieldList(engine::F("target", &Self::target)); }

    // A task begins again after every answer but Running: the actor is looked up again only
    // when the target may name another object than before.
    void OnBegin() override {
        const bool own = !target.Value();
        if (cat && own && ownObject) return;
        engine::GameObject& object = this->ObjectOf(target);
        if (!cat || &cat->gameObject() != &object) cat = object.GetComponent<Actor>();
        ownObject = own;
    }
};
