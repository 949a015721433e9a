/*
 * Fills the stage-completed popup at each showing and starts the move to the next stage. OnIn
 * compares the building level with the clear level of the current stage and leaves the result in
 * the sprite of the go-next button; OnClickFunction reads that sprite back before it calls
 * NextStage. The tutorial step ties the same methods together: OnIn moves it on at the first
 * completion, the new step blocks closing, and NextStage moves it on again before the stage
 * changes.
 */
#include "ui/screens/PanelPopupStageCompleted.h"

#include "content/versions/ResourceManager.h"
#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "refdata/CReferenceManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/AssetTexture.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/RewardList.h"
#include "ui/screens/StagePhases.h"

using Step = TutorialManager::eTutorialStep;

namespace {
// Gives null for an unset button as well as for one without a sprite, so OnClickFunction tests the
// result before it reads the name.
widgets::Sprite* ButtonSprite(const engine::Ref<engine::GameObject>& button) {
    return button ? button->GetComponent<widgets::Sprite>() : nullptr;
}
}  // namespace

void PanelPopupStageCompleted::Awake() {
    for (const auto& button : {btnGotoNextStage, btnClose, btnBack})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
}

void PanelPopupStageCompleted::OnIn(bool) {
    // NextStage sets this flag and nothing else clears it, so a panel shown again would ignore its
    // go-next button without this reset.
    m_nextStageStarted = false;
    // The default pictures come back first, so a reused panel does not keep the images of an
    // earlier stage when the code below returns early or requests no new one.
    GameObjectUtility::SafeSetActive(currentStageImage.get(), false);
    GameObjectUtility::SafeSetActive(currentStageDefaultImage, true);
    GameObjectUtility::SafeSetActive(nextStageImage.get(), false);
    GameObjectUtility::SafeSetActive(nextStageDefaultImage, true);
    UpdateStageComplete();
    // Taken before the early return, so that the Release in OnOut has its Hold even when there is
    // no stage.
    FlyEffects::Hold(this);
    Stage* stage = Stage::Instance_noneCreate();
    const auto* row = stage ? stage->RefStageData() : nullptr;
    if (!stage || !row) return;
    AssetTexture::Request(&ResourceManager::GetStageImage, row->IconAseetID(), currentStageImage.get(),
                          currentStageDefaultImage.get());
    GameObjectUtility::SafeText(currentStageName.get(), LocalizeUtility::Localize(row->StageName()));

    // Reaching the clear level exactly is enough: with a clear level of 50, a total of 49 gives
    // the gray button and 50 the green one.
    const bool cleared = stage->GetBuildingCurrentsLevel() >= row->ClearTotalLevel();
    GameObjectUtility::SafeSetActive(labelExpansion.get(), !cleared);
    GameObjectUtility::SafeSetActive(labelExpansionEnable.get(), cleared);
    // The sprite name doubles as the state of the button, since OnClickFunction starts the change
    // only when it finds GreenButton here.
    GameObjectUtility::SafeSpriteName(ButtonSprite(btnGotoNextStage), cleared ? GreenButton : GrayButton);
    // The gray button also takes no touch, so that it shows as disabled.
    if (widgets::Button* button = btnGotoNextStage ? btnGotoNextStage->GetComponent<widgets::Button>() : nullptr)
        button->SetEnabled(cleared);

    SetReward(&stage->StageReward());
    GameObjectUtility::SafeText(labelMaxLevel.get(),
                                LocalizeUtility::LocalizeFormat("StageMove_01", stage->GetBuildingMaxLevel()));

    // On the last stage the index goes back to 0, so the preview shows the first entry of
    // StageIndexes; an index outside the list leaves the default picture and the name as they are.
    int next = 0;
    if (stage->IsLastStage(next)) next = 0;
    if (next >= 0 && next < static_cast<int>(stage->StageIndexes.size())) {
        if (const auto* nextRow = YARQ::ReferenceTable::References().FindRefStage(stage->StageIndexes[next])) {
            AssetTexture::Request(&ResourceManager::GetStageImage, nextRow->IconAseetID(), nextStageImage.get(),
                                  nextStageDefaultImage.get());
            GameObjectUtility::SafeText(nextStageName.get(), LocalizeUtility::Localize(nextRow->StageName()));
        }
    }

    TutorialManager& tutorial = TutorialManager::Instance();
    // Must be read before the step is changed on the next line, because it also decides whether
    // the close button is hidden.
    const bool firstCompletion = tutorial.GetTutorialStep() == static_cast<int>(Step::eChapter1Complete2);
    if (firstCompletion) tutorial.SetTutorialStep(Step::eOpenComplete, 0);
    GameObjectUtility::SafeSetActive(btnClose.get(), !firstCompletion);
}

void PanelPopupStageCompleted::OnOut(bool) { FlyEffects::Release(this); }

void PanelPopupStageCompleted::OnClickFunction(engine::GameObject* go) {
    if (go == btnGotoNextStage.get()) {
        const widgets::Sprite* sprite = ButtonSprite(btnGotoNextStage);
        if (sprite && sprite->spriteName == GreenButton) NextStage();
    } else if (go == btnClose.get() || go == btnBack.get()) {
        // Hiding btnClose does not cover btnBack, so the step is tested here as well: during
        // eOpenComplete the way on is the go-next button.
        if (TutorialManager::Instance().GetTutorialStep() != static_cast<int>(Step::eOpenComplete)) OutNow(false);
    }
}

void PanelPopupStageCompleted::NextStage() {
    // A second tap in the same showing ends here, so the tutorial step and the stage change are
    // not run twice.
    if (m_nextStageStarted) return;
    m_nextStageStarted = true;
    TutorialManager& tutorial = TutorialManager::Instance();
    // Read once, so that one call moves the tutorial by one step at most; a step other than the
    // two below stays as it is.
    const int step = tutorial.GetTutorialStep();
    if (step == static_cast<int>(Step::eOpenComplete))
        tutorial.SetTutorialStep(Step::eChapter2Start, 0);
    else if (step == static_cast<int>(Step::eChapter2Complete))
        tutorial.SetTutorialStep(Step::eComplete, 0);
    StagePhases::ChangeStage();
}

// A null list leaves the grid untouched.
void PanelPopupStageCompleted::SetReward(const std::vector<StageReward>* rewards) {
    if (rewards) RewardList::Fill(grid.get(), *rewards, "UI/Prefabs/RewardItem");
}

void PanelPopupStageCompleted::AddReward(StageReward::RewardType type, int64_t count) {
    RewardList::AddLine(grid.get(), type, count, "UI/Prefabs/RewardItem");
}

void PanelPopupStageCompleted::UpdateStageComplete() {
    // The search result is kept, so later showings reuse the same progress object.
    if (!_btnStageComplete) _btnStageComplete = GetComponentInChildren<BtnStageComplete>(true);
    if (BtnStageComplete* progress = _btnStageComplete.get()) progress->Init(true);
}

void PanelPopupStageCompleted::GetReward() {
    if (const Stage* stage = Stage::Instance_noneCreate()) RewardList::CreditGems(stage->StageReward());
}
