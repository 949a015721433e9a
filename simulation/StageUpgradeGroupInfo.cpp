/*
 * Sorts one set of upgrades and answers from it with pointers into its own vector, so adding or
 * sorting afterwards makes earlier answers unusable.
 */
#include "simulation/StageUpgradeGroupInfo.h"

#include <algorithm>

void StageUpgradeGroupInfo::Sort() {
    std::stable_sort(_stageUpgradeInfos.begin(), _stageUpgradeInfos.end(),
                     [](const StageUpgradeInfo& a, const StageUpgradeInfo& b) { return a.SortOrder() < b.SortOrder(); });
}

const StageUpgradeInfo* StageUpgradeGroupInfo::FindStageUpgradeInfoByIndex(int index) const {
    for (const StageUpgradeInfo& info : _stageUpgradeInfos)
        if (info.Index() == index) return &info;
    return nullptr;
}

StageUpgradeGroupInfo::Offers StageUpgradeGroupInfo::GetActiveStageUpgradeInfos() const {
    Offers offers;
    for (const StageUpgradeInfo& info : _stageUpgradeInfos) {
        if (offers.count == offers.infos.size()) break;
        // Bought upgrades are skipped, not counted: with the first and third of four bought, the
        // second and fourth are offered.
        if (!info.IsUpgraded()) offers.infos[offers.count++] = &info;
    }
    return offers;
}

std::vector<const StageUpgradeInfo*> StageUpgradeGroupInfo::GetCompleteStageUpgradeInfos() const {
    std::vector<const StageUpgradeInfo*> bought;
    for (const StageUpgradeInfo& info : _stageUpgradeInfos)
        if (info.IsUpgraded()) bought.push_back(&info);
    return bought;
}
