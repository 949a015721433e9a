#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/behavior/ExternalBehavior.h"

namespace engine {
class GameObject;
}

namespace behavior {

// State shared while one tree's copies of the asset's tasks are finished for its scene object:
// the tree's variables, and the objects named by path below the tree's own object.
class TaskBind {
public:
    TaskBind(const ExternalBehavior& tree, engine::GameObject& self, std::byte* variables)
        : tree_(tree), self_(self), variables_(variables) {}

    // The storage of the tree variable, and its name (kept by the asset).
    void* Slot(int variable) const { return variables_ + tree_.variables[static_cast<size_t>(variable)].at; }
    std::string_view NameOf(int variable) const { return tree_.variables[static_cast<size_t>(variable)].name; }
    // The object at `path` below the tree's own object, nullptr for "". A path that names
    // nothing is an error (logged with the tree's name): the tree is not built.
    engine::GameObject* Find(const std::string& path);
    bool failed() const { return failed_; }

private:
    const ExternalBehavior& tree_;
    engine::GameObject& self_;
    std::byte* variables_;
    bool failed_ = false;
};

}  // namespace behavior
