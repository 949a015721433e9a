#include "platform/engine/Collision.h"

#include <vector>

#include "platform/engine/GameObject.h"

namespace engine {

void SendCollisionEnter(GameObject& target, const Collision& collision) {
    if (!target.activeInHierarchy()) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& c : target.components())
        if (!c->destroyed() && dynamic_cast<CollisionListener*>(c.get())) listeners.emplace_back(c.get());
    // A listener may destroy objects, its own included; each is checked before it is called.
    for (const Ref<Component>& c : listeners)
        if (auto* listener = dynamic_cast<CollisionListener*>(c.get())) listener->OnCollisionEnter(collision);
}

}  // namespace engine
