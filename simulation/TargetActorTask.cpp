/*
 * Reuses a known actor that is still on the target object, which spares the component lookup.
 */
#include "simulation/TargetActorTask.h"

engine::Ref<Actor> TargetActor(const behavior::Task& task, const behavior::SharedObject& target,
                               const engine::Ref<Actor>& cat) {
    engine::GameObject& object = task.ObjectOf(target);
    if (cat && &cat->gameObject() == &object) return cat;
    return object.GetComponent<Actor>();
}
