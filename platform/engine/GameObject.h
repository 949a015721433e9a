#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;
struct TypeInfo;

// A scene object: a name, an active flag, a layer and a tag, a transform, components and
// ordered children. Owned by its parent, or by its scene when it is a root.
class GameObject final : public Object {
public:
    // A new active object at the origin, under `parent` or as a root of the active scene.
    static GameObject* Create(std::string_view name, Transform* parent = nullptr);
    // The first object with this name that is active in the hierarchy, across loaded scenes.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active) {
        if (activeSelf_ != active) Activate(active);
    }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T>
    T* AddComponent();
    // Adds a component of a registered type; nullptr for an abstract type.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = Match<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& t) { found.push_back(&t); });
        return found;
    }
    // Calls fn(T&) on the components GetComponents would list, in its order, without building
    // the list.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& c : components_)
            if (T* t = Match<T>(*c)) fn(*t);
    }
    // Depth first, pre-order, this object first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachComponentInChildren<T>([&](T& t) { found.push_back(&t); }, includeInactive);
        return found;
    }
    // Calls fn(T&) on the components GetComponentsInChildren would list, in its order, without
    // building the list.
    template <class T, class Fn>
    void ForEachComponentInChildren(Fn&& fn, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (T* t = Match<T>(*c)) fn(*t);
        for (const auto& child : children_) child->ForEachComponentInChildren<T>(fn, includeInactive);
    }
    // This object, then its parents; only objects active in the hierarchy.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (go->activeInHierarchy_)
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parent() const { return parent_; }

    // Calls the named operation (from the types' Methods() tables) on every component of this
    // object that has it. Returns whether any did.
    bool SendMessage(std::string_view method);
    // The same with the name resolved beforehand (MethodName::Intern), for calls made often.
    bool SendMessage(uint32_t methodId);

    void SetName(std::string_view name) override;
    // std::hash of the name, kept with it.
    size_t nameHash() const { return nameHash_; }

private:
    friend class World;
    friend class Transform;
    friend class ObjectCloner;
    friend class SceneBuilder;
    friend class NameIndex;
    GameObject() = default;

    // The component as a T (subclasses match) when it is one and not destroyed. The answer
    // of the cast is kept per registered component type, so a lookup costs no cast; the
    // transform, first on every object, is told by its own link (its class is final).
    template <class T>
    static T* Match(Component& c) {
        if (c.destroyed()) return nullptr;
        if constexpr (std::is_base_of_v<T, Component>) {
            return &c;  // every component is one
        } else {
            if (c.transform_ == &c) {
                if constexpr (std::is_base_of_v<T, Transform>) return c.transform_;
                else return nullptr;
            }
            if constexpr (std::is_base_of_v<Component, T>) {
                if (c.typeIndex_ >= 0) {
                    static std::vector<int8_t> known;  // by type index: -1 not yet asked, 0 no, 1 yes
                    const auto i = static_cast<std::size_t>(c.typeIndex_);
                    if (i >= known.size()) known.resize(i + 1, -1);
                    if (known[i] < 0) known[i] = dynamic_cast<T*>(&c) ? 1 : 0;
                    return known[i] ? static_cast<T*>(&c) : nullptr;
                }
            }
            return dynamic_cast<T*>(&c);
        }
    }
    void Activate(bool active);
    Component* Attach(std::unique_ptr<Component> component, const FrameSteps& steps, int updateOrder);
    // Every object's first component; a transform has no frame steps.
    void AttachTransform();
    // A component made by type.create(): its type is known without a lookup.
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type, const FrameSteps& steps,
                      int updateOrder);
    // The one place the parent link changes: the transforms keep their parent's and their
    // children's transforms at hand for the walks along the hierarchy.
    void LinkParent(GameObject* parent);
    // Room for this many children in the object's list and in its transform's, so that linking
    // them grows neither.
    void ReserveChildren(std::size_t count);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    size_t nameHash_ = std::hash<std::string_view>{}(std::string_view());
    // Where the world's NameIndex holds it: under which hash, at which place of that list.
    size_t filedHash_ = 0;
    size_t filedAt_ = 0;
    bool filed_ = false;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(), kFrameStepsOf<T>, UpdateOrderOf<T>()));
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
