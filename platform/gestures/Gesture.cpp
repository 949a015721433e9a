#include "platform/gestures/Gesture.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace gestures {

void Gesture::OnEnable() {
    engine::Input::SetInputStepHook(&Gesture::StepAll);
    s_enabled.emplace_back(this);
    s_resting = false;
}

void Gesture::OnDisable() {
    std::erase_if(s_enabled, [this](const engine::Ref<Gesture>& g) { return !g || g.get() == this; });
    Forget();
}

void Gesture::StepAll() {
    const bool untouched = engine::Input::touchCount() == 0;
    if (untouched && s_resting) return;
    s_resting = untouched;
    // A handler may enable or disable gestures: step the ones enabled when the step began.
    s_stepping.assign(s_enabled.begin(), s_enabled.end());
    for (const engine::Ref<Gesture>& gesture : s_stepping)
        if (gesture && gesture->isActiveAndEnabled()) gesture->Recognise();
}

}  // namespace gestures
