#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Vector4.h"

// The world camera's pan and zoom tuning, authored in the main scene. Ranges are packed as
// (x minimum, x maximum, y minimum, y maximum).
class CameraGestureConfig {
public:
    // Pan distance per screen width (or height) of finger travel.
    float scrollSpeed = 0;
    // Pan limits at full zoom-in, and at zoom 0 (replaced by each stage's background at load).
    engine::Vector4 maxScrollRange;
    engine::Vector4 minScrollRange;
    // The largest local depth of the world camera, and the depth change per unit of pinch scale.
    float zoomRange = 0;
    float zoomSpeed = 0;

    template <class Self = CameraGestureConfig>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("scrollSpeed", &Self::scrollSpeed),
                                 engine::F("maxScrollRange", &Self::maxScrollRange),
                                 engine::F("minScrollRange", &Self::minScrollRange),
                                 engine::F("zoomRange", &Self::zoomRange),
                                 engine::F("zoomSpeed", &Self::zoomSpeed));
    }

    static inline const CameraGestureConfig& zeroConfig() {
        static const CameraGestureConfig zero;
        return zero;
    }

    void SetMinScrollRange(engine::Vector4 range) { minScrollRange = range; }
    float ScrollSpeed() const { return scrollSpeed; }
    engine::Vector4 MaxScrollRange() const { return maxScrollRange; }
    engine::Vector4 MinScrollRange() const { return minScrollRange; }
    float ZoomRange() const { return zoomRange; }
    float ZoomSpeed() const { return zoomSpeed; }
};
