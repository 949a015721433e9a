/*
 * Keeps the active colliders in a dense array where each listed collider stores its own slot, so
 * joining, leaving and destruction need no search.
 */
#include "platform/engine/Collider.h"

namespace engine {

Collider::~Collider() { ActiveColliders::Remove(*this); }

void ActiveColliders::Add(Collider& collider) {
    if (collider.activeSlot_ >= 0) return;
    collider.activeSlot_ = static_cast<int>(list_.size());
    list_.push_back(&collider);
    ++version_;
}

void ActiveColliders::Remove(Collider& collider) {
    if (collider.activeSlot_ < 0) return;
    // The last one takes the freed place.
    Collider* last = list_.back();
    // When the collider is itself the last one, these writes change nothing; its slot must
    // therefore be set to -1 after them, not before.
    list_[static_cast<size_t>(collider.activeSlot_)] = last;
    last->activeSlot_ = collider.activeSlot_;
    list_.pop_back();
    collider.activeSlot_ = -1;
    ++version_;
}

}  // namespace engine
