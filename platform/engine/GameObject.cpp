#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    ObjectSlots::Register(*go);
    go->SetName(name);
    go->transform_ = static_cast<Transform*>(go->Attach(std::make_unique<Transform>(), 0));
    GameObject* raw = go.get();
    World& world = World::current();
    world.AddRoot(std::move(go), nullptr);
    if (parent) world.Reparent(*raw, &parent->gameObject());
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::current().ForEachObject(false, [&](GameObject& go) {
        if (!found && go.name() == name) found = &go;
    });
    return found;
}

GameObject::~GameObject() {
    // Children and components go with their object; their handles are released by their own
    // destructors when the world did not destroy them first.
    children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || dying_) return;
    activeSelf_ = active;
    World::current().RefreshActive(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component* c = component.get();
    ObjectSlots::Register(*c);
    c->gameObject_ = this;
    c->SetName(name());
    if (auto* b = dynamic_cast<Behaviour*>(c)) b->hooks_ = hooks;
    components_.push_back(std::move(component));
    if (World::exists()) World::current().OnComponentAttached(*c, hooks);
    return c->destroyed() ? nullptr : c;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("cannot add a component of abstract type " + type.name);
        return nullptr;
    }
    return Attach(type.create(), type.hooks);
}

bool GameObject::SendMessage(std::string_view method) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_)
        if (!c->destroyed()) targets.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        const TypeInfo* type = c->typeInfo();
        const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
        if (!m) continue;
        any = true;
        m->call(*c);
    }
    return any;
}

}  // namespace engine
