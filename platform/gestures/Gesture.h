#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace gestures {

// Base of the touch gestures. Every enabled gesture reads the frame's touches at the end of the
// input step, before any Start or Update, and raises its event there ("between frames"), so a
// handler still sees the screen as the last frame left it. Gestures run in the order they were
// enabled. Rules in docs/gestures.md.
class Gesture : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The input step's work: every enabled gesture recognises this frame's touches.
    static void StepAll();

protected:
    // Reads engine::Input for this frame and raises the event when the pattern completes. On a
    // frame without touches it may do no more than forget the pattern under way (so StepAll
    // skips the frames without touches that follow one).
    virtual void Recognise() = 0;
    // Forgets a touch pattern under way (the gesture was disabled).
    virtual void Forget() = 0;

private:
    static inline std::vector<engine::Ref<Gesture>> s_enabled;
    static inline std::vector<engine::Ref<Gesture>> s_stepping;
    // The last step had no touches and no gesture has been enabled since: every gesture holds
    // what a step without touches leaves.
    static inline bool s_resting = false;
};

}  // namespace gestures
