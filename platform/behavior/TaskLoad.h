#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/LoadContext.h"

namespace engine {
class GameObject;
}

namespace behavior {

// State shared by the task readers while one tree is built for one scene object: the tree's
// own object (object paths are below it), the declared variables and the storage made for
// the ones tasks name, and the errors.
class TaskLoad {
public:
    TaskLoad(std::string source, engine::GameObject& self, const engine::Json* declared)
        : context(std::move(source)), self_(self), declared_(declared) {}

    engine::LoadContext context;

    engine::GameObject& self() const { return self_; }
    // The JSON of a declared tree variable, or nullptr.
    const engine::Json* Declared(std::string_view name) const;

    // The storage of the tree variable `name` holding a T: made on first use from its
    // declared value (read by `read`), then shared; nullptr (error logged) for a variable
    // that is not declared or that another task uses with a different type.
    template <class T, class Read>
    std::shared_ptr<T> Slot(const std::string& name, Read&& read) {
        for (const Entry& e : slots_) {
            if (e.name != name) continue;
            if (e.type != std::type_index(typeid(T))) {
                context.Error("the variable \"" + name + "\" is used with two types");
                return nullptr;
            }
            return std::static_pointer_cast<T>(e.slot);
        }
        const engine::Json* value = Declared(name);
        if (!value) {
            context.Error("the variable \"" + name + "\" is not declared");
            return nullptr;
        }
        auto slot = std::make_shared<T>();
        read(*value, *slot);
        slots_.push_back({name, typeid(T), slot});
        return slot;
    }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::shared_ptr<void> slot;
    };
    engine::GameObject& self_;
    const engine::Json* declared_;
    std::vector<Entry> slots_;
};

}  // namespace behavior
