#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LoadContext.h"

namespace engine {

class GameObject;

// State shared by the field copies while a live object tree is cloned. A copy reproduces what
// writing the tree as scene JSON and reading it back gives: a reference to an object of the
// copied tree is pointed at the clone's object of the same path of names once the whole clone
// exists, a reference out of the tree keeps its target, and a value without a direct copy goes
// through its JSON form.
class CloneContext {
public:
    explicit CloneContext(const GameObject& sourceRoot);
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    enum class Place {
        Outside,  // not in the copied tree: the reference is kept
        Within,   // in it: remapped to the clone
        ByPath,   // in it under a name the path form reads otherwise (empty, or with a '/')
    };
    Place Locate(const GameObject& target) const;

    // Calls apply(field, object) once the clone is complete, with the clone's counterpart of
    // `target` (a Place::Within object), or nullptr (reported) when the clone has none.
    using Apply = void (*)(void* field, GameObject* counterpart);
    void AddReference(const GameObject& target, void* field, Apply apply);

    // The contexts of the JSON form, for the values copied through it.
    SaveContext& saving() { return saving_; }
    LoadContext& loading();
    void Error(const std::string& message) { loading().Error(message); }

    // Resolves every collected reference against the clone of the source root.
    void ResolveAgainst(GameObject& cloneRoot);

private:
    struct Reference {
        const GameObject* target;
        void* field;
        Apply apply;
    };
    GameObject* Counterpart(const GameObject& source, GameObject& cloneRoot) const;

    const GameObject& sourceRoot_;
    SaveContext saving_;
    std::optional<LoadContext> loading_;
    // The references of the outermost clone use one list kept over the run (a clone allocates
    // only what it keeps); a clone made meanwhile, from a constructor, has its own.
    std::vector<Reference> own_;
    std::vector<Reference>* references_;
    bool sharesList_ = false;
};

}  // namespace engine
