/*
 * Reads and writes the bought flag through the stage save, so copies of one upgrade agree.
 */
#include "simulation/StageUpgradeInfo.h"

#include "refdata/StageSaveData.h"
#include "simulation/Stage.h"

bool StageUpgradeInfo::IsUpgraded() const { return _save->GetStageUpgrade(GroupRowID()); }

void StageUpgradeInfo::SetUpgraded(bool upgraded) const { _save->SetStageUpgrade(GroupRowID(), upgraded, true); }

bool StageUpgradeInfo::IsAbleUpgrade() const {
    const Stage* stage = Stage::Instance_noneCreate();
    // Coins equal to the cost are enough.
    return !IsUpgraded() && stage && stage->CurrentCoin() >= Cost();
}
