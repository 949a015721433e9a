#pragma once
// The task registration template and the readers of task variables: included by the
// libraries' registration functions only, since it brings every field codec with it.
#include <concepts>
#include <cstdint>
#include <new>
#include <optional>
#include <type_traits>

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/SharedObjectCodec.h"
#include "platform/behavior/TaskBind.h"
#include "platform/behavior/TaskLoad.h"
#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/MathCodecs.h"

namespace behavior {

template <class T>
constexpr bool kIsObject = std::is_same_v<T, engine::Ref<engine::GameObject>>;

// Reads a value written in place through its JSON codec; a scene object's path is kept in
// `path`, to be found for each tree.
template <class T>
void ReadTaskValue(const engine::Json& j, T& value, TaskLoad& load, std::string& path) {
    if constexpr (kIsObject<T>) ReadObjectPath(j, path, load);
    else engine::ReadJson(j, value, load.context);
}

// Reads a task's field once per asset; what each tree must finish for itself goes to `fix`.
template <class T>
void ReadTaskVariable(const engine::Json& j, T& member, TaskLoad& load, FieldFix& fix) {
    if constexpr (SharedVariableType<T>) {
        using V = typename T::ValueType;
        if (j.is_object() && j.contains("shared")) {
            if (!j["shared"].is_string()) {
                load.context.Error("\"shared\" must name a variable");
                return;
            }
            fix.variable = load.Variable<V>(j["shared"].get_ref<const std::string&>(),
                                            [&load](const engine::Json& declared, V& v, std::string& path) {
                                                ReadTaskValue(declared, v, load, path);
                                            });
            return;
        }
        V value{};
        ReadTaskValue(j, value, load, fix.path);
        member.SetValue(std::move(value));
    } else {
        ReadTaskValue(j, member, load, fix.path);
    }
}

// Finishes a tree's copy of a field: binds it to the tree's variable, or finds its object.
template <class T>
void BindTaskVariable(T& member, const FieldFix& fix, TaskBind& bind) {
    if constexpr (SharedVariableType<T>) {
        using V = typename T::ValueType;
        if (fix.variable >= 0) member.Bind(bind.NameOf(fix.variable), *static_cast<V*>(bind.Slot(fix.variable)));
        else if constexpr (kIsObject<V>) member.SetValue(bind.Find(fix.path));
    } else if constexpr (kIsObject<T>) {
        member = bind.Find(fix.path);
    }
}

// A test that answers Success exactly when its subject's key equals its own case (Case()),
// else Failure, and that changes nothing else a step could see. Key() is what a step reaching
// the test would compare: it begins the task as OnBegin does and answers the key (nothing
// without a subject). Where such tests of one subject follow one another on Failure, as
// the first children of a Selector's Sequences do, a tree answers the whole run with one
// lookup of the key (ExternalBehavior's case runs).
template <class T>
concept CaseTest = requires(T& task, const T& read) {
    { read.Case() } -> std::convertible_to<int64_t>;
    { read.SameSubject(read) } -> std::same_as<bool>;
    { task.Key() } -> std::same_as<std::optional<int64_t>>;
};

template <class T>
void TaskRegistry::Register(std::string_view name) {
    static_assert(std::is_base_of_v<ActionTask, T> || std::is_base_of_v<ConditionalTask, T>,
                  "a task derives from ActionTask or ConditionalTask");
    static_assert(std::is_copy_constructible_v<T>, "each tree copies the task read from its asset");
    TaskType type;
    type.name = std::string(name);
    type.size = sizeof(T);
    type.align = alignof(T);
    type.copy = [](void* at, const Task& read) -> Task* { return new (at) T(static_cast<const T&>(read)); };
    type.stepLeaf = &BehaviorTree::StepLeaf<T>;
    type.read = [](const engine::Json& node, TaskLoad& load, std::vector<FieldFix>& fixes) -> std::unique_ptr<Task> {
        auto task = std::make_unique<T>();
        if constexpr (engine::Reflected<T>) {
            engine::VisitFieldsIndexed(*task, [&](std::size_t index, std::string_view field, auto& member) {
                auto it = node.find(field);
                if (it == node.end()) return;
                FieldFix fix;
                fix.field = static_cast<uint32_t>(index);
                ReadTaskVariable(*it, member, load, fix);
                if (fix.variable >= 0 || !fix.path.empty()) fixes.push_back(std::move(fix));
            });
        }
        return task;
    };
    if constexpr (engine::Reflected<T>) {
        type.bind = [](Task& task, const FieldFix* fixes, std::size_t count, TaskBind& bind) {
            const FieldFix* end = fixes + count;
            engine::VisitFieldsIndexed(static_cast<T&>(task), [&](std::size_t index, std::string_view, auto& member) {
                if (fixes != end && fixes->field == index) BindTaskVariable(member, *fixes++, bind);
            });
        };
        type.hasField = [](std::string_view key) {
            bool known = false;
            engine::VisitFieldDescriptors<T>([&](const auto& field) { known = known || field.name == key; });
            return known;
        };
    }
    if constexpr (CaseTest<T>) {
        type.caseOf = [](const Task& task) -> int64_t { return static_cast<const T&>(task).T::Case(); };
        type.sameSubject = [](const Task& a, const Task& b) {
            return static_cast<const T&>(a).T::SameSubject(static_cast<const T&>(b));
        };
        type.stepCase = &BehaviorTree::StepCase<T>;
    }
    Add(std::move(type), typeid(T));
}

}  // namespace behavior
