#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace widgets {
class BoxCollider;
}

namespace engine {

// Base of the components that take part in hit tests (the widget toolkit's box colliders and
// the world's ray-cast targets). Disabled colliders are never hit.
class Collider : public Component {
public:
    Collider() = default;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Its place among the colliders attached: hit tests break ties in this order.
    uint64_t sequence() const { return sequence_; }
    // Whether hit tests try it. The widget toolkit's box is the one kind they try, so they
    // take every collider in ActiveColliders as one.
    bool tested() const { return tested_; }

    ~Collider() override;

protected:
    class Tested {
        friend class widgets::BoxCollider;
        Tested() = default;
    };
    explicit Collider(Tested) : tested_(true) {}

private:
    friend class ActiveColliders;
    bool enabled_ = true;
    bool tested_ = false;
    int activeSlot_ = -1;  // its place in ActiveColliders, or -1 when not listed
    uint64_t sequence_ = 0;
};

// The colliders hit tests try: those whose objects are active in the hierarchy and that are
// not destroyed, enabled or not. The world keeps the list as objects change their active
// state and colliders are attached or destroyed, so a hit test costs by the colliders in play,
// not by every object in the world. The list is in no particular order: a hit test that needs
// one orders its results (by sequence(), or by the tree).
class ActiveColliders {
public:
    static const std::vector<Collider*>& List() { return list_; }
    // Moves on whenever a collider joins or leaves the list (which may move another one to a
    // new place), so that a cache of places in the list knows when to look again.
    static uint64_t version() { return version_; }
    // Gives a newly attached collider its sequence.
    static void Number(Collider& collider) { collider.sequence_ = ++attached_; }
    static void Add(Collider& collider);
    static void Remove(Collider& collider);

private:
    static inline std::vector<Collider*> list_;
    static inline uint64_t attached_ = 0;
    static inline uint64_t version_ = 0;
};

}  // namespace engine
