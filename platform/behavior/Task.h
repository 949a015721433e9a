#pragma once
#include "platform/behavior/SharedVariable.h"
#include "platform/behavior/TaskStatus.h"

namespace behavior {

class BehaviorTree;

// A leaf of a behaviour tree. The tree calls OnBegin when the task is reached while not
// running (first time, after it completed, or after it was stopped) and then OnStep; a task
// that answers Running is stepped again, without OnBegin, the next time it is reached. A
// Running task that an evaluation does not reach is stopped: it begins again when next
// reached. Tasks are made by the registry from their type name (TaskRegistry.h).
class Task {
public:
    virtual ~Task() = default;

    virtual void OnBegin() {}
    virtual TaskStatus OnStep() = 0;

    // The tree running this task, and the tree's own scene object.
    BehaviorTree& owner() const { return *owner_; }
    engine::GameObject& gameObject() const;
    // The variable's object, or the tree's own object when the variable is empty (or its
    // object is gone).
    engine::GameObject& ObjectOf(const SharedObject& variable) const;

private:
    friend class BehaviorTree;
    BehaviorTree* owner_ = nullptr;
};

// Base of the tasks that act (may answer Running).
class ActionTask : public Task {};

// Base of the tasks that test (answer Success or Failure).
class ConditionalTask : public Task {};

}  // namespace behavior
