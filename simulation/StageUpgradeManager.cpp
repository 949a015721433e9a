/*
 * Groups the offer rows of one upgrade group into sets and answers searches and counts across
 * them. Init must run first; each run discards the old sets, so pointers found earlier no longer
 * hold.
 */
#include "simulation/StageUpgradeManager.h"

#include "platform/engine/Log.h"
#include "refdata/CReferenceManager.h"
#include "refdata/StageSaveData.h"

void StageUpgradeManager::Init(int groupID, bool /*isGemRestUpgrade*/) {
    YARQ::ReferenceTable::CReferenceManager& references = YARQ::ReferenceTable::References();
    _stageUpgradeGroupInfos = {};
    for (const auto& [id, row] : references.GetRefRestUpgradeGroups()) {
        if (row->Group() != groupID) continue;
        const auto* effect = references.FindRefRestUpgrade(row->RestUpgrade());
        if (!effect) {
            engine::Log::Error("restaurant upgrade " + std::to_string(id) + " names no effect row " +
                               std::to_string(row->RestUpgrade()) + "; it is left out");
            continue;
        }
        StageUpgradeGroupInfo* set = _stageUpgradeGroupInfos.Find(row->Set());
        if (!set) {
            // The first row of a set creates it empty; the second Find gives the stored entry to
            // add to.
            _stageUpgradeGroupInfos.Set(row->Set(), StageUpgradeGroupInfo());
            set = _stageUpgradeGroupInfos.Find(row->Set());
        }
        set->AddStageUpgradeInfo(StageUpgradeInfo(row.get(), effect, _save));
        // Clears a flag set earlier for this row, so bought upgrades are marked after Init.
        _save->SetStageUpgrade(id, false, false);
    }
    // Sorted once all rows are in, as the table's order need not follow the sequence.
    for (auto& [set, info] : _stageUpgradeGroupInfos) info.Sort();
}

int StageUpgradeManager::ActiveOfferCount() const {
    int count = 0;
    // Sets with 3, 1 and 0 upgrades left to buy give 2 + 1 + 0 = 3.
    for (const auto& [set, info] : _stageUpgradeGroupInfos) count += static_cast<int>(info.GetActiveStageUpgradeInfos().size());
    return count;
}

const StageUpgradeInfo* StageUpgradeManager::FindByIndex(int index) const {
    for (const auto& [set, info] : _stageUpgradeGroupInfos)
        if (const StageUpgradeInfo* found = info.FindStageUpgradeInfoByIndex(index)) return found;
    return nullptr;
}
