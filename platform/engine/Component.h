#pragma once
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a scene object. Components are made by GameObject::AddComponent or
// by the scene and template loader, and live as long as their object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // The registered type of this component, or nullptr for an unregistered type.
    const TypeInfo* typeInfo() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
