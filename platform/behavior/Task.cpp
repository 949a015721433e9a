/*
 * Resolves a task's scene objects through the tree that owns it.
 */
#include "platform/behavior/Task.h"

#include "platform/behavior/BehaviorTree.h"

namespace behavior {

// Dereferences owner_, which is null until the tree sets it, so a task's constructor must not call
// this.
engine::GameObject& Task::gameObject() const { return owner_->gameObject(); }

engine::GameObject& Task::ObjectOf(const SharedObject& variable) const {
    engine::GameObject* go = variable.Value().get();
    return go ? *go : gameObject();
}

}  // namespace behavior
