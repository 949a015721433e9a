#pragma once
// Template members of World and the finding functions; included by World.h.
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeOf.h"

namespace engine {

// Pre-order; `stop(go)` returning true ends the walk. The visitors do not change the tree.
template <class Fn>
bool World::Walk(GameObject& go, bool includeInactive, Fn&& stop) {
    if (go.destroyed() || (!includeInactive && !go.activeInHierarchy())) return false;
    if (stop(go)) return true;
    for (size_t i = 0; i < go.children().size(); ++i)
        if (Walk(*go.children()[i], includeInactive, stop)) return true;
    return false;
}

template <class Fn>
GameObject* World::FindObject(bool includeInactive, Fn&& match) const {
    GameObject* found = nullptr;
    auto stop = [&](GameObject& go) {
        if (!match(go)) return false;
        found = &go;
        return true;
    };
    for (const auto& scene : scenes_)
        for (const auto& root : scene->roots_)
            if (Walk(*root, includeInactive, stop)) return found;
    if (keptScene_)
        for (const auto& root : keptScene_->roots_)
            if (Walk(*root, includeInactive, stop)) return found;
    return nullptr;
}

template <class Fn>
void World::ForEachObject(bool includeInactive, Fn&& fn) const {
    FindObject(includeInactive, [&](GameObject& go) {
        fn(go);
        return false;
    });
}

inline bool World::InWorld(const GameObject& go) { return go.scene_ && !go.destroyed(); }

template <class Test>
void World::FindObjectsNamedLike(Test&& test, std::vector<GameObject*>& found) const {
    found.clear();
    names_.ForEachList([&](const std::vector<GameObject*>& filed) {
        // The objects of a list nearly always share one name: it is tested once.
        const std::string* tested = nullptr;
        bool passes = false;
        for (GameObject* go : filed) {
            if (!InWorld(*go)) continue;
            if (!tested || go->name() != *tested) {
                tested = &go->name();
                passes = test(std::string_view(*tested));
            }
            if (passes) found.push_back(go);
        }
    });
    SortInWalkOrder(found);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    // A registered type with no live component returns at once, without a walk.
    if constexpr (std::is_base_of_v<Component, T>)
        if (!ComponentIndex::MayExist(TypeOf<T>())) return nullptr;
    T* found = nullptr;
    World::current().FindObject(includeInactive, [&](GameObject& go) { return (found = go.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    if constexpr (std::is_base_of_v<Component, T>)
        if (!ComponentIndex::MayExist(TypeOf<T>())) return {};
    std::vector<T*> found;
    World::current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
    });
    return found;
}

}  // namespace engine
