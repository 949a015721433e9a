/*
 * Builds scene objects, keeps their names and parent links in step with the world, and attaches
 * and messages their components. Creation registers the object, names it, gives it a transform and
 * only then hands it to the world, which places it under a parent. The Attach overloads meet in a
 * single one that fills in a component's links and cached casts before the world is told of it.
 * Messages go to a list of receivers fixed beforehand, since a call may change the component list.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Collider.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/Log.h"
#include "platform/engine/MethodName.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    ObjectSlots::Register(*go);
    go->SetName(name);
    // Follows SetName because Attach copies the object's name to the component, and precedes the
    // world calls because linking to a parent uses the transform.
    go->AttachTransform();
    GameObject* raw = go.get();
    World& world = World::current();
    // Ownership passes to the world here, so raw is what remains usable. The object starts as a
    // root and is moved under its parent afterwards.
    world.AddRoot(std::move(go), nullptr);
    if (parent) world.Reparent(*raw, &parent->gameObject());
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    return World::current().FindObject(false, [&](const GameObject& go) { return go.name() == name; });
}

void GameObject::SetName(std::string_view name) {
    // A new object's name is empty, so creating one with an empty name counts as the same;
    // nameHash_ already starts as the hash of empty text, and the object is still filed below.
    const bool same = name == this->name();
    if (!same) {
        Object::SetName(name);
        nameHash_ = std::hash<std::string_view>{}(name);
    }
    if (!World::exists()) return;
    // Objects are named as they are made: the first naming files a new one.
    World::current().names().File(*this);
    if (same) World::NoteHierarchyTouched();
    else World::NoteHierarchyChanged();
}

GameObject::~GameObject() {
    if (filed_ && World::exists()) World::current().names().Remove(*this);
    // Children and components go with their object; their handles are released by their own
    // destructors when the world did not destroy them first.
    children_.clear();
    // Cleared after the children, so this object's transform still exists while they are
    // destroyed.
    components_.clear();
}

void GameObject::Activate(bool active) {
    if (dying_) return;
    activeSelf_ = active;
    World::current().RefreshActive(*this);
}

void GameObject::LinkParent(GameObject* parent) {
    // Must run while parent_ still names the old parent, or the transform would stay in that
    // parent's list.
    if (parent_) std::erase(parent_->transform_->children_, transform_);
    parent_ = parent;
    transform_->parent_ = parent ? parent->transform_ : nullptr;
    if (parent) {
        // The newly linked child goes last in the transform's order. Only the transform list
        // changes here, not the owning children_ list.
        parent->transform_->children_.push_back(transform_);
        parent->transform_->childrenDirty_ = false;
    }
}

void GameObject::ReserveChildren(std::size_t count) {
    children_.reserve(count);
    transform_->children_.reserve(count);
}

void GameObject::AttachTransform() {
    transform_ = static_cast<Transform*>(Attach(std::make_unique<Transform>(), kFrameStepsOf<Transform>, 0));
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const FrameSteps& steps, int updateOrder) {
    const Component& attached = *component;
    // typeid on a reference gives the object's real class, not Component. An unregistered class
    // gives null, and the casts below take over.
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(attached)));
    return Attach(std::move(component), type, steps, updateOrder);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    return Attach(std::move(component), &type, *type.steps, type.updateOrder);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, const FrameSteps& steps,
                              int updateOrder) {
    // The raw pointer stays valid after the unique_ptr moves into components_.
    Component* c = component.get();
    ObjectSlots::Register(*c);
    c->gameObject_ = this;
    // The first component attached to an object is its transform.
    c->transform_ = transform_ ? transform_ : static_cast<Transform*>(c);
    c->SetName(name());
    c->type_ = type;
    if (type) {
        c->typeIndex_ = type->index;
        // A registered type's own order replaces the argument: 5 passed for a type registered with
        // 10 ends as 10.
        updateOrder = type->updateOrder;
    }
    // A transform (of a final class, unregistered) is neither a Behaviour nor a Collider.
    static_assert(!std::is_base_of_v<Behaviour, Transform> && !std::is_base_of_v<Collider, Transform>);
    const bool transform = c->transform_ == c;
    c->asBehaviour_ = type ? type->asBehaviour(*c) : transform ? nullptr : dynamic_cast<Behaviour*>(c);
    if (c->asBehaviour_) c->asBehaviour_->flags_.objectActive = activeInHierarchy_;
    Collider* collider = type ? type->asCollider(*c) : transform ? nullptr : dynamic_cast<Collider*>(c);
    // A collider that is not tested leaves asCollider_ unset, and so is neither numbered nor added
    // to the active ones below.
    if (collider && collider->tested()) c->asCollider_ = collider;
    components_.push_back(std::move(component));
    ComponentIndex::Add(*c);
    if (c->asCollider_) {
        // Numbered even when the object is inactive; joining the active colliders depends on the
        // hierarchy state.
        ActiveColliders::Number(*c->asCollider_);
        if (activeInHierarchy_) ActiveColliders::Add(*c->asCollider_);
    }
    if (World::exists()) World::current().OnComponentAttached(*c, steps, updateOrder);
    // The component may already be destroyed once the world has been told of it, so callers must
    // be ready for null.
    return c->destroyed() ? nullptr : c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("cannot add a component of abstract type " + type.name);
        return nullptr;
    }
    return Attach(type.create(), type);
}

bool GameObject::SendMessage(std::string_view method) { return SendMessage(MethodName::Lookup(method)); }

bool GameObject::SendMessage(uint32_t methodId) {
    // Id 0 stands for no method, so no component is asked.
    if (methodId == 0) return false;
    // The receivers, with their operation, are fixed before the first call (a call may add or
    // destroy components); a few fit on the stack, so a message costs no allocation.
    struct Receiver {
        // Reads as null once its component is destroyed, which the call loop relies on.
        Ref<Component> component;
        const MethodInfo* method;
    };
    constexpr size_t kInline = 16;
    Receiver inlineReceivers[kInline];
    std::vector<Receiver> moreReceivers;
    const size_t count = components_.size();
    // The component count bounds the receivers, so neither buffer can overflow: 16 components fit
    // on the stack, 17 use the vector.
    if (count > kInline) moreReceivers.resize(count);
    Receiver* receivers = count > kInline ? moreReceivers.data() : inlineReceivers;
    size_t found = 0;
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        const TypeInfo* type = c->typeInfo();
        if (const MethodInfo* m = type ? type->FindMethod(methodId) : nullptr) receivers[found++] = {c.get(), m};
    }
    bool any = false;
    for (size_t i = 0; i < found; ++i) {
        Component* c = receivers[i].component.get();
        // An earlier receiver's call destroyed this one. If no receiver is left to call, the
        // answer is false although some were found.
        if (!c) continue;
        any = true;
        receivers[i].method->call(*c);
    }
    return any;
}

}  // namespace engine
