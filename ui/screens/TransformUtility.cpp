/*
 * Puts a transform back to zero position and no rotation, in local or world terms, and optionally
 * to unit scale.
 */
#include "ui/screens/TransformUtility.h"

#include "platform/engine/Transform.h"

void TransformUtility::Reset(engine::Transform& trans, Space space, bool ignoreScale) {
    if (space == Space::Self) {
        trans.SetLocalPosition({0, 0, 0});
        trans.SetLocalRotation(engine::Quaternion::identity());
    } else {
        trans.SetPosition({0, 0, 0});
        trans.SetRotation(engine::Quaternion::identity());
    }
    // Scale is reset locally in either space, so a scaled parent still shows.
    if (!ignoreScale) trans.SetLocalScale({1, 1, 1});
}
