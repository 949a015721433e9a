#pragma once
#include <vector>

#include "simulation/StageUpgradeInfo.h"

// One set of restaurant upgrades, bought in sequence; the first two not yet bought are offered.
class StageUpgradeGroupInfo {
public:
    void AddStageUpgradeInfo(const StageUpgradeInfo& info) { _stageUpgradeInfos.push_back(info); }
    // By ascending SetSequence (stable).
    void Sort();
    const StageUpgradeInfo* FindStageUpgradeInfoByIndex(int index) const;
    std::vector<const StageUpgradeInfo*> GetActiveStageUpgradeInfos() const;
    std::vector<const StageUpgradeInfo*> GetCompleteStageUpgradeInfos() const;
    const std::vector<StageUpgradeInfo>& StageUpgradeInfos() const { return _stageUpgradeInfos; }

private:
    std::vector<StageUpgradeInfo> _stageUpgradeInfos;
};
