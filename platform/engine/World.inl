#pragma once
// Template members of World and the finding functions; included by World.h.
#include "platform/engine/GameObject.h"

namespace engine {

template <class Fn>
void World::Walk(GameObject& go, bool includeInactive, Fn&& fn) {
    if (go.destroyed() || (!includeInactive && !go.activeInHierarchy())) return;
    fn(go);
    for (size_t i = 0; i < go.children().size(); ++i) Walk(*go.children()[i], includeInactive, fn);
}

template <class Fn>
void World::ForEachObject(bool includeInactive, Fn&& fn) const {
    for (const auto& scene : scenes_)
        for (const auto& root : scene->roots_) Walk(*root, includeInactive, fn);
    if (keptScene_)
        for (const auto& root : keptScene_->roots_) Walk(*root, includeInactive, fn);
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::current().ForEachObject(includeInactive, [&](GameObject& go) {
        if (!found) found = go.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    World::current().ForEachObject(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) found.push_back(t);
    });
    return found;
}

}  // namespace engine
