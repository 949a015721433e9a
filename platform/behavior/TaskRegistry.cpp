#include "platform/behavior/TaskRegistry.h"

#include <stdexcept>
#include <deque>
#include <typeindex>

namespace behavior {
namespace {

struct Registered {
    TaskType type;
    std::type_index cpp;
};

// A deque: parsed trees keep pointers to the types, which later registrations must not move.
std::deque<Registered>& Types() {
    static std::deque<Registered> types;
    return types;
}

}  // namespace

const TaskType* TaskRegistry::Find(std::string_view name) {
    for (const Registered& r : Types())
        if (r.type.name == name) return &r.type;
    return nullptr;
}

void TaskRegistry::Add(TaskType type, const std::type_info& cpp) {
    for (const Registered& r : Types()) {
        if (r.type.name != type.name) continue;
        if (r.cpp == std::type_index(cpp)) return;
        throw std::logic_error("task name taken by another type: " + type.name);
    }
    Types().push_back({std::move(type), std::type_index(cpp)});
}

}  // namespace behavior
