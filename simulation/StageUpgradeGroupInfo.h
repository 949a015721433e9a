#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "simulation/StageUpgradeInfo.h"

// One set of restaurant upgrades, bought in sequence; the first two not yet bought are offered.
class StageUpgradeGroupInfo {
public:
    void AddStageUpgradeInfo(const StageUpgradeInfo& info) { _stageUpgradeInfos.push_back(info); }
    // By ascending SetSequence (stable).
    void Sort();
    const StageUpgradeInfo* FindStageUpgradeInfoByIndex(int index) const;
    // The offered upgrades (at most two, in order), held in place: asked at every coin change,
    // they make no list.
    struct Offers {
        std::array<const StageUpgradeInfo*, 2> infos{};
        size_t count = 0;
        const StageUpgradeInfo* const* begin() const { return infos.data(); }
        const StageUpgradeInfo* const* end() const { return infos.data() + count; }
        size_t size() const { return count; }
    };
    Offers GetActiveStageUpgradeInfos() const;
    std::vector<const StageUpgradeInfo*> GetCompleteStageUpgradeInfos() const;
    const std::vector<StageUpgradeInfo>& StageUpgradeInfos() const { return _stageUpgradeInfos; }

private:
    std::vector<StageUpgradeInfo> _stageUpgradeInfos;
};
