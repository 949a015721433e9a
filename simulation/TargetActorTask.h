#pragma once
#include "platform/behavior/Task.h"
#include "platform/engine/FieldsFwd.h"
#include "simulation/Actor.h"

// The actor on the task's target object (Task::ObjectOf): `cat` while it is still on that
// object, else the object's Actor component, if any. Out of line, so that the beginning of a
// task whose actor is known stays small.
engine::Ref<Actor> TargetActor(const behavior::Task& task, const behavior::SharedObject& target,
                               const engine::Ref<Actor>& cat);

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
    void OnBegin() override { BeginActor(); }

    // What OnBegin does, answering the actor then on `cat`: while the actor stays on the tree's
    // own object, one read of the slot table.
    Actor* BeginActor() {
        if (ownObject && NoObject())
            if (Actor* actor = cat.get()) return actor;
        ownObject = NoObject();
        cat = TargetActor(*this, target, cat);
        return cat.get();
    }

private:
    // The target names no live object; an empty one (the usual case) is told without a read
    // of the slot table.
    bool NoObject() const {
        const engine::Ref<engine::GameObject>& object = target.Value();
        return object.slot() == 0 || !object;
    }
};
