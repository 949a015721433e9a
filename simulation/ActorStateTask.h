#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/Fields.h"
#include "simulation/Actor.h"

// A leaf that steps one state of the actor on its target object (empty: the tree's own):
// Failure without an actor, else the step's answer, done as Success and still running as
// Running.
template <bool (Actor::*Step)()>
class ActorStateTask : public behavior::ActionTask {
public:
    behavior::SharedObject target;
    engine::Ref<Actor> cat;
    // `cat` was found on the tree's own object (an empty target).
    bool ownObject = false;

    static constexpr auto Fields() { return engine::FieldList(engine::F("target", &ActorStateTask::target)); }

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
