#pragma once
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace behavior {

// A task variable. In a tree asset its value is written in place ("state": 2), or it names
// one of the tree's variables ({"shared": "Name"}, declared under "variables"): every task
// naming the same variable of one tree then reads and writes the same value. A value of its
// own lies in the variable itself; a tree variable's storage belongs to the tree that built
// the task, and lives as long as the tree's tasks.
template <class T>
class SharedVariable {
public:
    using ValueType = T;

    SharedVariable() = default;
    SharedVariable(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design

    const T& Value() const { return bound_ ? *bound_ : value_; }
    void SetValue(T value) { (bound_ ? *bound_ : value_) = std::move(value); }
    // The tree variable this one is bound to; empty for a value of its own.
    std::string_view sharedName() const { return name_; }

    // Binds to a tree variable's storage (done while the tree is built); `name` is kept by
    // the tree's asset.
    void Bind(std::string_view name, T& slot) {
        name_ = name;
        bound_ = &slot;
    }

private:
    T value_{};
    T* bound_ = nullptr;
    std::string_view name_;
};

template <class V>
concept SharedVariableType =
    requires { typename V::ValueType; } && std::is_base_of_v<SharedVariable<typename V::ValueType>, V>;

// A shared scene object. In a tree asset its value is a path of names below the tree's own
// object, or "" (or null) for none; a task reads an empty value as the tree's own object
// (Task::ObjectOf).
class SharedObject : public SharedVariable<engine::Ref<engine::GameObject>> {
public:
    using SharedVariable::SharedVariable;
};

}  // namespace behavior
