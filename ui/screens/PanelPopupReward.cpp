/*
 * Shows the stage's rewards and, on the first press of either button, sends the stage's records,
 * stores the next stage, credits the gems and starts the ready phase. Both buttons take the same
 * path, so closing the popup with the close button claims the reward too. The list filled on
 * opening is the one credited later.
 */
#include "ui/screens/PanelPopupReward.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "simulation/Stage.h"
#include "ui/screens/StageAdvance.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/PanelPopupSpeechBubble.h"
#include "ui/screens/RewardList.h"
#include "ui/screens/StagePhases.h"

void PanelPopupReward::Awake() {
    for (const auto& button : {_btnClose, _btnReward})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject*) { RewardAndClose(); }});
}

void PanelPopupReward::OnIn(bool) {
    m_claimed = false;
    if (const Stage* stage = Stage::Instance_noneCreate()) SetReward(&stage->StageReward());
    FlyEffects::Hold(this);
}

void PanelPopupReward::OnOut(bool) { FlyEffects::Release(this); }

void PanelPopupReward::SetReward(const std::vector<StageReward>* rewards) {
    // A null list leaves the present rewards and the speech bubbles untouched.
    if (!rewards) return;
    stageRewardList.clear();
    // This also destroys the building and cat markers, besides hiding the bubbles.
    if (PanelPopupSpeechBubble* bubbles = PrefabManager::Instance().Get<PanelPopupSpeechBubble>())
        bubbles->CloseAllSpeechBubble();
    stageRewardList = RewardList::Fill(grid.get(), *rewards, "UI/Prefabs/RewardItem2");
}

// Adds a line to the grid without entering it in stageRewardList, so GetReward does not credit it.
void PanelPopupReward::AddReward(StageReward::RewardType type, int64_t count) {
    RewardList::AddLine(grid.get(), type, count, "UI/Prefabs/RewardItem2");
}

void PanelPopupReward::RewardAndClose() {
    // A further press before the popup has gone ends here, so the gems are not credited twice in
    // one showing.
    if (m_claimed) return;
    m_claimed = true;
    if (Stage* stage = Stage::Instance_noneCreate()) {
        StageAdvance::SendRecords(*stage);
        StageAdvance::StoreNextStage(*stage);
    }
    // The gems and the next stage are on disk before the load starts, so a run stopped during
    // the load resumes in the new stage with its reward.
    GetReward();
    engine::PlayerPrefs::Save();
    StagePhases::Ready();
    Out(false);
}

void PanelPopupReward::GetReward() { RewardList::CreditGems(stageRewardList); }
