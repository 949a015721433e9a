#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

// The owner of a listener, a handler or a callback kept across frames. A subscription made
// without an owner is always live; one made with an owner (an engine object) is live while
// the owner exists, and a list that holds it skips and drops it once the owner is destroyed.
// An owner that is already destroyed makes a subscription that is never live.
class SubscriptionOwner {
public:
    SubscriptionOwner() = default;
    explicit SubscriptionOwner(const Object* owner)
        : owner_(const_cast<Object*>(owner)), owned_(owner != nullptr) {}

    bool alive() const { return !owned_ || owner_; }
    bool owned() const { return owned_; }
    // Whether this subscription belongs to `object` (a live object; nullptr matches nothing).
    bool IsOwnedBy(const Object* object) const { return owned_ && object && owner_.get() == object; }
    // The live owner, or nullptr (no owner, or a destroyed one).
    Object* get() const { return owner_.get(); }

private:
    Ref<Object> owner_;
    bool owned_ = false;
};

}  // namespace engine
