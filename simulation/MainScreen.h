#pragma once
#include "platform/engine/Vector3.h"

namespace engine {
class GameObject;
}

// The main play screen as the simulation sees it. The screens implement it and hand it out
// through StageScreens::Main() while the screen exists; callers ask again each time rather than
// keeping it.
class MainScreen {
public:
    // The object copied for each flying coin; nothing when the screen has none.
    virtual engine::GameObject* coinFX() = 0;
    // The world position of the coin counter, where flying coins land.
    virtual engine::Vector3 GetCoinPos() = 0;
    // A landed coin: the hit effect at the counter and the tutorial's step 7 to 8 (the flight then
    // refreshes the coin displays).
    virtual void PlayCoinHitFX() = 0;
    // Re-reads the boost button's rate and time after a collection bonus changed.
    virtual void UpdateState() = 0;
    // The screen's tutorial pointers for the current step.
    virtual void TutorialRefresh() = 0;

protected:
    ~MainScreen() = default;
};
