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
    // The declared tree variable `name` (its key, kept by the asset, and its JSON), or nothing.
    const engine::Json* Declared(std::string_view name, std::string_view* key = nullptr) const;

    // The storage of the tree variable `name` holding a T, with the name as the asset keeps
    // it: made on first use from its declared value (read by `read`), then shared; a null
    // slot (error logged) for a variable that is not declared or that another task uses with
    // a different type.
    template <class T>
    struct Variable {
        std::string_view name;
        T* slot = nullptr;
    };
    template <class T, class Read>
    Variable<T> Slot(std::string_view name, Read&& read) {
        for (const Entry& e : slots_) {
            if (e.name != name) continue;
            if (e.type != std::type_index(typeid(T))) {
                context.Error("the variable \"" + std::string(name) + "\" is used with two types");
                return {};
            }
            return {e.name, static_cast<T*>(e.slot.get())};
        }
        std::string_view key;
        const engine::Json* value = Declared(name, &key);
        if (!value) {
            context.Error("the variable \"" + std::string(name) + "\" is not declared");
            return {};
        }
        auto slot = std::make_shared<T>();
        read(*value, *slot);
        slots_.push_back({key, typeid(T), slot});
        return {key, slot.get()};
    }
    // The storage made for the tree variables, which the tree keeps while its tasks live.
    std::vector<std::shared_ptr<void>> TakeSlots();

private:
    struct Entry {
        std::string_view name;
        std::type_index type;
        std::shared_ptr<void> slot;
    };
    engine::GameObject& self_;
    const engine::Json* declared_;
    std::vector<Entry> slots_;
};

}  // namespace behavior
