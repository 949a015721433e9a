#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/MulticastCallback.h"
#include "platform/engine/Vector2.h"
#include "platform/gestures/Gesture.h"

namespace gestures {

// A tap: one finger that goes down alone and lifts within `timeLimit` seconds (unscaled) and
// without moving further than `distanceLimit` pixels from where it went down. A second finger,
// a cancel or a longer movement makes it no tap.
class TapGesture : public Gesture {
public:
    float timeLimit = 0.5f;
    float distanceLimit = 20.0f;

    template <class Self = TapGesture>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("timeLimit", &Self::timeLimit),
                                 engine::F("distanceLimit", &Self::distanceLimit));
    }

    MulticastCallback<TapGesture&> Tapped;

    // Where the finger lifted, and which finger it was.
    engine::Vector2 ScreenPosition() const { return position_; }
    int FingerId() const { return tapFinger_; }

protected:
    void Recognise() override;
    void Forget() override { finger_ = -1; }

private:
    int finger_ = -1;  // the finger that may become a tap, -1 when none
    engine::Vector2 start_;
    double startTime_ = 0;
    engine::Vector2 position_;
    int tapFinger_ = -1;
};

}  // namespace gestures
