#pragma once
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Transform;
struct TypeInfo;

// Something attached to a scene object. Components are made by GameObject::AddComponent or
// by the scene and template loader, and live as long as their object.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }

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

    // Whether its destruction has begun (its OnDisable/OnDestroy may still be running).
    bool dying() const { return dying_; }

    ~Component() override;

private:
    friend class GameObject;
    friend class World;
    friend class ComponentIndex;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept at attach: asked for often
    const TypeInfo* type_ = nullptr;  // cached at attach; nullptr when unregistered
    int typeIndex_ = -1;              // type_->index, or -1
    // The component as the kinds the world treats apart, found once at attach (else nullptr).
    Behaviour* asBehaviour_ = nullptr;
    Collider* asCollider_ = nullptr;
    bool dying_ = false;
    bool indexed_ = false;
};

}  // namespace engine
