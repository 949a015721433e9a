/*
 * Installs the screens and supplies the one default operation that does something.
 */
#include "simulation/StageScreens.h"

#include "core/helpers/InstalledInterface.h"
#include "simulation/Stage.h"

void StageScreens::Install(std::unique_ptr<StageScreens> screens) {
    // Tested before the move, which leaves screens empty.
    if (screens) installed_ = true;
    InstalledInterface<StageScreens>::Install(std::move(screens));
}

void StageScreens::CoinsEarnedAt(const engine::Vector3& /*worldPosition*/) {
    if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
}
