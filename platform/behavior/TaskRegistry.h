#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/behavior/Task.h"
#include "platform/engine/JsonFwd.h"

namespace behavior {

class TaskLoad;

// How the tree builder makes a task of a type name and fills its variables from the node.
struct TaskType {
    std::string name;
    // The task is made in place, in storage of `size` bytes aligned to `align` (its tree
    // lays out every task in one block).
    std::size_t size = 0;
    std::size_t align = 0;
    Task* (*construct)(void* at) = nullptr;
    // Empty for a task type without a field list.
    std::function<void(Task&, const engine::Json& node, TaskLoad&)> readFields;
    // Whether a node key names one of its variables; empty for a type without a field list.
    std::function<bool(std::string_view)> hasField;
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
