#include "ui/screens/FlyEffects.h"

#include "core/events/SharedFlag.h"
#include "simulation/FXMoveManager.h"

namespace {
// Flights stay off while any popup still holds them, so closing one of two covering popups
// does not turn them back on under the other.
SharedFlag& Holders() {
    static SharedFlag flag;
    return flag;
}

void Apply() {
    if (FXMoveManager* manager = FXMoveManager::Instance_noneCreate()) manager->OffFx(static_cast<bool>(Holders()));
}
}  // namespace

void FlyEffects::Hold(const engine::Object* popup) {
    Holders().Hold(popup);
    Apply();
}

void FlyEffects::Release(const engine::Object* popup) {
    Holders().Release(popup);
    Apply();
}
