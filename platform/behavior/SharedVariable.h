#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace behavior {

// A task variable. In a tree asset its value is written in place ("state": 2), or it names
// one of the tree's variables ({"shared": "Name"}, declared under "variables"): every task
// naming the same variable of one tree then reads and writes the same value.
template <class T>
class SharedVariable {
public:
    using ValueType = T;

    SharedVariable() : slot_(std::make_shared<T>()) {}
    SharedVariable(T value) : slot_(std::make_shared<T>(std::move(value))) {}  // NOLINT: implicit by design

    const T& Value() const { return *slot_; }
    void SetValue(T value) { *slot_ = std::move(value); }
    // The tree variable this one is bound to; empty for a value of its own.
    const std::string& sharedName() const { return name_; }

    // Binds to a tree variable's storage (done while the tree is built).
    void Bind(std::string name, std::shared_ptr<T> slot) {
        name_ = std::move(name);
        slot_ = std::move(slot);
    }

private:
    std::shared_ptr<T> slot_;
    std::string name_;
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
