#pragma once
// The task registration template and the readers of task variables: included by the
// libraries' registration functions only, since it brings every field codec with it.
#include <new>
#include <type_traits>

#include "platform/behavior/SharedObjectCodec.h"
#include "platform/behavior/TaskLoad.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/MathCodecs.h"

namespace behavior {

// Reads a value written in place: through its JSON codec, a scene object by its path.
template <class T>
void ReadTaskValue(const engine::Json& j, T& value, TaskLoad& load) {
    if constexpr (std::is_same_v<T, engine::Ref<engine::GameObject>>) ReadObjectPath(j, value, load);
    else engine::ReadJson(j, value, load.context);
}

template <class T>
void ReadTaskVariable(const engine::Json& j, T& member, TaskLoad& load) {
    if constexpr (SharedVariableType<T>) {
        using V = typename T::ValueType;
        if (j.is_object() && j.contains("shared")) {
            if (!j["shared"].is_string()) {
                load.context.Error("\"shared\" must name a variable");
                return;
            }
            const auto variable = load.Slot<V>(j["shared"].get_ref<const std::string&>(),
                                               [&load](const engine::Json& declared, V& v) {
                                                   ReadTaskValue(declared, v, load);
                                               });
            if (variable.slot) member.Bind(variable.name, *variable.slot);
            return;
        }
        V value{};
        ReadTaskValue(j, value, load);
        member.SetValue(std::move(value));
    } else {
        ReadTaskValue(j, member, load);
    }
}

template <class T>
void TaskRegistry::Register(std::string_view name) {
    static_assert(std::is_base_of_v<ActionTask, T> || std::is_base_of_v<ConditionalTask, T>,
                  "a task derives from ActionTask or ConditionalTask");
    TaskType type{std::string(name), sizeof(T), alignof(T), [](void* at) -> Task* { return new (at) T(); }, {}, {}};
    if constexpr (engine::Reflected<T>) {
        type.readFields = [](Task& task, const engine::Json& node, TaskLoad& load) {
            engine::VisitFields(static_cast<T&>(task), [&](std::string_view field, auto& member) {
                auto it = node.find(std::string(field));
                if (it != node.end()) ReadTaskVariable(*it, member, load);
            });
        };
        type.hasField = [](std::string_view key) {
            bool known = false;
            engine::VisitFieldDescriptors<T>([&](const auto& field) { known = known || field.name == key; });
            return known;
        };
    }
    Add(std::move(type), typeid(T));
}

}  // namespace behavior
