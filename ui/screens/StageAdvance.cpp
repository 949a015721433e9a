/*
 * Reports a completed stage to the analytics and writes the preferences that name the stage to
 * load next. The two steps are independent: the first only sends, the second only stores. Both
 * take their facts from the Stage they are given.
 */
#include "ui/screens/StageAdvance.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "simulation/CollectionManager.h"
#include "simulation/Stage.h"
#include "simulation/StageUpgradeGroupInfo.h"
#include "simulation/StageUpgradeManager.h"

void StageAdvance::SendRecords(const Stage& stage) {
    const auto* row = stage.RefStageData();
    // IDs and levels travel as single bytes, so only values up to 255 arrive unchanged; a missing
    // row is sent as stage 0.
    const auto stageID = static_cast<uint8_t>(row ? row->StageID() : 0);
    std::vector<uint8_t> upgrades;
    if (const StageUpgradeManager* manager = stage.StageUpgradeManager())
        for (const auto& entry : manager->StageUpgradeGroupInfos())
            for (const StageUpgradeInfo* info : entry.second.GetCompleteStageUpgradeInfos())
                upgrades.push_back(static_cast<uint8_t>(info->ID()));
    QZRNetworkManager::Instance().SendRestUpgarde(stageID, upgrades);
    std::vector<std::pair<uint8_t, uint8_t>> levels;
    for (const CollectionItem& item : CollectionManager::Instance().GetAllData())
        if (item.level > 0) levels.emplace_back(static_cast<uint8_t>(item.id), static_cast<uint8_t>(item.level));
    QZRNetworkManager::Instance().SendCollection(stageID, levels);
}

void StageAdvance::StoreNextStage(const Stage& stage) {
    engine::PlayerPrefs::SetInt(NewStageKey, 1);
    // With no stored key the first stage comes next and the round stays.
    int next = 0;
    // The stored key is tested first, so without one IsLastStage is never asked and next keeps 0.
    if (engine::PlayerPrefs::GetInt(StageIndexKey, 0) != 0 && stage.IsLastStage(next)) {
        next = 0;
        engine::PlayerPrefs::SetInt(StageRoundKey, engine::PlayerPrefs::GetInt(StageRoundKey, 0) + 1);
    }
    // An empty StageIndexes fails this test even at 0, and StageIndex then keeps its old value.
    if (next >= 0 && next < static_cast<int>(stage.StageIndexes.size()))
        engine::PlayerPrefs::SetInt(StageIndexKey, stage.StageIndexes[next]);
}
