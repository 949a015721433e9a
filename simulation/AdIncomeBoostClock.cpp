/*
 * Passes each frame's time to RunDown; without a Stage the frame does nothing.
 */
#include "simulation/AdIncomeBoostClock.h"

#include "platform/engine/Time.h"
#include "simulation/AdIncomeBoost.h"

void AdIncomeBoostClock::Update() {
    if (AdIncomeBoost* boost = AdIncomeBoost::Running()) boost->RunDown(engine::Time::deltaTime());
}
