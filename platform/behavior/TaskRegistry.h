#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behavior/Task.h"
#include "platform/engine/JsonFwd.h"

namespace behavior {

class TaskBind;
class TaskLoad;
struct FieldFix;

// How a tree asset's task of a type name is read, and how each tree makes its copy.
struct TaskType {
    std::string name;
    // A new task with the node's values, read once per asset; the fields each tree finishes
    // for itself are added to `fixes`, in field order.
    std::unique_ptr<Task> (*read)(const engine::Json& node, TaskLoad&, std::vector<FieldFix>& fixes) = nullptr;
    // A tree's copy is made in place, in storage of `size` bytes aligned to `align` (its tree
    // lays out every task in one block), and then finished (`bind`, for a type with fields).
    std::size_t size = 0;
    std::size_t align = 0;
    Task* (*copy)(void* at, const Task& read) = nullptr;
    void (*bind)(Task&, const FieldFix* fixes, std::size_t count, TaskBind&) = nullptr;
    // A tree's stop at a task of the type (BehaviorTree::StepLeaf<T>), and at a case test
    // heading into its run (BehaviorTree::StepCase<T>; empty for any other type).
    StopOutcome (*stepLeaf)(BehaviorTree&, uint32_t stop) = nullptr;
    StopOutcome (*stepCase)(BehaviorTree&, uint32_t stop) = nullptr;
    // Whether a node key names one of its variables; empty for a type without a field list.
    bool (*hasField)(std::string_view key) = nullptr;
    // For a case test (CaseTest, TaskRegistration.h), empty for any other type: its case, and
    // whether two tasks of the type test the same subject.
    int64_t (*caseOf)(const Task&) = nullptr;
    bool (*sameSubject)(const Task&, const Task&) = nullptr;
};

// The task types tree assets can name. Each library registers its own tasks from its type
// registration function:
//   behavior::TaskRegistry::Register<aActionIdle>("aActionIdle");
// A task's variables are its field list (Fields(), as for components);
// in the tree asset they are keys of its node beside "type". Registering a type again is a
// no-op; another type under a taken name is refused (std::logic_error).
class TaskRegistry {
public:
    static const TaskType* Find(std::string_view name);

    // Defined in TaskRegistration.h (it brings the field codecs).
    template <class T>
    static void Register(std::string_view name);

private:
    static void Add(TaskType type, const std::type_info& cpp);
};

}  // namespace behavior
