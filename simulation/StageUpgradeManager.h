#pragma once
#include <cstdint>

#include "refdata/OrderedDictionary.h"
#include "simulation/StageUpgradeGroupInfo.h"

class StageSaveData;

// The restaurant upgrades of the running stage, by set, built from the offer rows of the
// stage's upgrade group. Rebuilt at every stage load.
class StageUpgradeManager {
public:
    explicit StageUpgradeManager(StageSaveData* save) : _save(save) {}

    // Builds the catalogue; every upgrade's flag starts false in the save (not written). An
    // offer row whose effect row is missing is left out with an error naming it.
    // isGemRestUpgrade is accepted and not used.
    void Init(int groupID, bool isGemRestUpgrade);
    const OrderedDictionary<uint8_t, StageUpgradeGroupInfo>& StageUpgradeGroupInfos() const {
        return _stageUpgradeGroupInfos;
    }
    // The offers of every set, in set order.
    int ActiveOfferCount() const;
    const StageUpgradeInfo* FindByIndex(int index) const;

private:
    StageSaveData* _save;
    OrderedDictionary<uint8_t, StageUpgradeGroupInfo> _stageUpgradeGroupInfos;
};
