#pragma once
#include "platform/engine/Behaviour.h"

// Runs the running game's advertisement boost (AdIncomeBoost, held by the Stage) down by each
// frame's seconds. It sits on the main screen's boost button, just before the button, so the boost
// runs down while the button is shown and the button shows the time left after this frame's step.
class AdIncomeBoostClock : public engine::Behaviour {
public:
    void Update() override;
};
