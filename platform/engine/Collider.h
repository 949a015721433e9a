#pragma once
#include "platform/engine/Component.h"

namespace engine {

// Base of the components that take part in hit tests (the widget toolkit's box colliders and
// the world's ray-cast targets). Disabled colliders are never hit.
class Collider : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

}  // namespace engine
