#pragma once

namespace engine {
class Transform;
}

// Resets a transform to its origin.
class TransformUtility {
public:
    enum class Space { Self, World };

    // Self: local position zero and local rotation identity; World: world position zero and
    // rotation identity. Then, unless ignoreScale, local scale one.
    static void Reset(engine::Transform& trans, Space space, bool ignoreScale);
};
