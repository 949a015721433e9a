/*
 * Turns stage rewards into grid lines and credits the gems among them. Showing and paying are
 * separate: Fill and AddLine only build lines, while CreditGems changes the account and builds
 * none.
 */
#include "ui/screens/RewardList.h"

#include "online/services/AccountManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Grid.h"
#include "simulation/StageTimeline.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/GridRows.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/RewardItem.h"

std::vector<StageReward> RewardList::Fill(widgets::Grid* grid, const std::vector<StageReward>& rewards,
                                          std::string_view lineTemplate) {
    std::vector<StageReward> shown;
    // Without a grid the answer is empty, whatever the rewards hold.
    if (!grid) return shown;
    GridRows::Clear(&grid->transform());
    for (const StageReward& reward : rewards) {
        if (reward.Type == StageReward::RewardType::None) continue;
        AddLine(grid, reward.Type, reward.Amount, lineTemplate);
        shown.push_back(reward);
    }
    // One layout pass after all lines are added. AddLine does not lay the grid out, so a caller
    // using it directly has to do that itself.
    grid->Reposition();
    return shown;
}

void RewardList::AddLine(widgets::Grid* grid, StageReward::RewardType type, int64_t count, std::string_view lineTemplate) {
    engine::GameObject* line = GridRows::AddFromTemplate(lineTemplate, grid ? &grid->transform() : nullptr);
    if (!line) return;
    if (RewardItem* item = line->GetComponent<RewardItem>()) item->SetItem(type, count);
}

void RewardList::CreditGems(const std::vector<StageReward>& rewards) {
    for (const StageReward& reward : rewards) {
        // Coin rewards are passed over without being credited here.
        if (reward.Type != StageReward::RewardType::Gem) continue;
        AccountManager::Instance().IncreaseCash(reward.Amount);
        StageTimeline::WithGems("stage reward claimed: " + std::to_string(reward.Amount) + " gems");
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(true);
    }
}
