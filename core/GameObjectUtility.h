#pragma once
#include <type_traits>

#include "core/MonoBehaviourObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Null-safe activation tests and switches. A missing target (nothing, or an object the engine
// has destroyed) makes a switch do nothing and a test answer false. Targets are a scene object
// or any component (its scene object is meant); a MonoBehaviourObject is switched through its
// virtual SetActive.
class GameObjectUtility {
public:
    // The target's own active flag (true under an inactive parent).
    template <class T>
    static bool IsSafeActive(T* target) {
        if (!engine::IsAlive(target)) return false;
        if constexpr (std::is_base_of_v<MonoBehaviourObject, T>)
            return target->_activeSelf();
        else
            return ObjectOf(*target).activeSelf();
    }
    template <class T>
    static bool IsSafeActive(const engine::Ref<T>& target) {
        return IsSafeActive(target.get());
    }
    static bool IsSafeActvie(const engine::Ref<engine::Transform>& tr) { return IsSafeActive(tr.get()); }

    template <class T>
    static void SafeSetActive(T* target, bool isActive) {
        if (!engine::IsAlive(target)) return;
        if constexpr (std::is_base_of_v<MonoBehaviourObject, T>)
            target->SetActive(isActive);
        else
            ObjectOf(*target).SetActive(isActive);
    }
    template <class T>
    static void SafeSetActive(const engine::Ref<T>& target, bool isActive) {
        SafeSetActive(target.get(), isActive);
    }

private:
    static engine::GameObject& ObjectOf(engine::GameObject& go) { return go; }
    static engine::GameObject& ObjectOf(engine::Component& component) { return component.gameObject(); }
};
