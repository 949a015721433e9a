#pragma once
#include "platform/engine/Collider.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;

// A contact between two objects, as told to one of them: the other object's collider.
struct Collision {
    Ref<Collider> collider;
};

// A component that wants to hear of its object's contacts.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

// Tells every component of `target` that listens (enabled or not, as physics does) that a
// contact began. There is no physics step headless: whatever decides that two objects touch
// (a test, a scripted scene) raises the contact.
void SendCollisionEnter(GameObject& target, const Collision& collision);

}  // namespace engine
