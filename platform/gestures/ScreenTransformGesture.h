#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/MulticastCallback.h"
#include "platform/engine/Vector2.h"
#include "platform/gestures/Gesture.h"

namespace gestures {

// A drag (touches = 1) or a pinch (touches = 2). While exactly that many fingers are down it
// follows their centre and, for two, their distance; once the movement since they went down
// passes `threshold` pixels, every frame with movement raises Transformed with that frame's
// change. Any other number of fingers ends the movement.
class ScreenTransformGesture : public Gesture {
public:
    int touches = 1;
    float threshold = 10.0f;

    template <class Self = ScreenTransformGesture>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("touches", &Self::touches),
                                 engine::F("threshold", &Self::threshold));
    }

    MulticastCallback<ScreenTransformGesture&> Transformed;

    // The frame's movement of the fingers' centre, in pixels.
    engine::Vector2 DeltaPosition() const { return deltaPosition_; }
    // The fingers' distance now over the last frame's; 1 for one finger.
    float DeltaScale() const { return deltaScale_; }
    // The fingers' centre.
    engine::Vector2 ScreenPosition() const { return centre_; }

protected:
    void Recognise() override;
    void Forget() override;

private:
    bool tracking_ = false;
    bool passed_ = false;
    float travelled_ = 0;
    engine::Vector2 centre_;
    float spread_ = 0;
    engine::Vector2 deltaPosition_;
    float deltaScale_ = 1;
};

}  // namespace gestures
