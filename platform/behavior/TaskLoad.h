#pragma once
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/behavior/ExternalBehavior.h"
#include "platform/engine/Json.h"
#include "platform/engine/LoadContext.h"

namespace behavior {

// State shared by the task readers while a tree asset is read into tasks: the declared
// variables and the ones tasks name, and the errors, kept as the asset's faults.
class TaskLoad {
public:
    TaskLoad(ExternalBehavior& tree, const engine::Json* declared)
        : context(engine::LoadContext::Borrowed{tree.name}, tree.faults), tree_(tree), declared_(declared) {}

    engine::LoadContext context;

    // The tree variable `name` holding a T (its place in the tree's variables): added on first
    // use with its declared value (read by `read`, which may note an object path in `path`);
    // -1 (error noted) for a variable that is not declared or that another task uses with a
    // different type.
    template <class T, class Read>
    int Variable(const std::string& name, Read&& read) {
        for (size_t i = 0; i < tree_.variables.size(); ++i) {
            if (tree_.variables[i].name != name) continue;
            if (tree_.variables[i].type != std::type_index(typeid(T))) {
                context.Error("the variable \"" + name + "\" is used with two types");
                return -1;
            }
            return static_cast<int>(i);
        }
        const engine::Json* declared = Declared(name);
        if (!declared) {
            context.Error("the variable \"" + name + "\" is not declared");
            return -1;
        }
        auto value = std::make_shared<T>();
        std::string path;
        read(*declared, *value, path);
        tree_.variables.push_back({name, typeid(T), value,
                                   [](void* at, const void* from) { new (at) T(*static_cast<const T*>(from)); },
                                   [](void* slot) { static_cast<T*>(slot)->~T(); }, std::move(path),
                                   Place(tree_.variableBytes, tree_.variableAlign, sizeof(T), alignof(T))});
        return static_cast<int>(tree_.variables.size() - 1);
    }

    // Room for `size` bytes at `align` after `used` bytes of a block aligned to `blockAlign`
    // (both grown to take it): where it starts.
    static uint32_t Place(size_t& used, size_t& blockAlign, size_t size, size_t align);

private:
    const engine::Json* Declared(const std::string& name) const;

    ExternalBehavior& tree_;
    const engine::Json* declared_;
};

}  // namespace behavior
