/*
 * Pauses the stage and fills in the text when the popup comes in, then undoes the pause at the end
 * of the closing coroutine. OnBackButton serves both the button and the back key: it starts the
 * closing clip and hands over to CheckAnimPlay, which brings the other panels back before it
 * closes this one. The running coroutine doubles as the sign that closing has begun.
 */
#include "ui/screens/PanelPopupNewCampInvitation.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/UtilCoroutine.h"
#include "core/sound/AudioManager.h"
#include "refdata/DataManager.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelClearEffect.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/WebLink.h"

namespace {
// Does nothing when there is no stage or the stage has no behavior manager.
void SetPlaying(bool playing) {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->Playing = playing;
}

// Leaves a panel that is already active alone, so it is not played in a second time.
template <class T>
void PlayWhenHidden() {
    if (T* panel = PrefabManager::Instance().Get<T>(); panel && !GameObjectUtility::IsSafeActive(panel))
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
}
}  // namespace

void PanelPopupNewCampInvitation::Awake() {
    GameObjectUtility::SafeSetClickEvent(closeButton.get(), {this, [this](engine::GameObject*) { OnBackButton(); }});
}

void PanelPopupNewCampInvitation::OnIn(bool) {
    // Paired with the Release in OnOut, under the same key.
    FlyEffects::Hold(this);
    SetPlaying(false);
    SetDesc();
    AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::Popup, false, AudioType::UI);
}

void PanelPopupNewCampInvitation::OnOut(bool) { FlyEffects::Release(this); }

void PanelPopupNewCampInvitation::SetDesc() {
    const Stage* stage = Stage::Instance_noneCreate();
    if (!stage) return;
    int next = 0;
    // The last-stage text needs all three: a non-zero config value, the last stage, and buildings
    // at their maximum level. At level 9 of 10 the stage's own description is used instead.
    const bool lastCleared = DataManager::Instance().GetCommonConfig<int>("IsReGameEnable") != 0 &&
                             stage->IsLastStage(next) &&
                             stage->GetBuildingMaxLevel() == stage->GetBuildingCurrentsLevel();
    if (lastCleared) {
        GameObjectUtility::SafeText(labelTitle.get(), LocalizeUtility::Localize("LastStage_Popup_Title"));
        GameObjectUtility::SafeText(desc.get(), LocalizeUtility::Localize("LastStage_Popup_Desc"));
        GameObjectUtility::SafeText(labelButton.get(), LocalizeUtility::Localize("LastStage_Popup_Btn"));
    } else if (const auto* row = stage->RefStageData()) {
        GameObjectUtility::SafeText(desc.get(), LocalizeUtility::Localize(row->NewStage_Desc()));
    }
}

void PanelPopupNewCampInvitation::OnBackButton() {
    // A tap while the popup closes would restart its closing animation, so it never closed.
    if (IsCoroutineRunning(checkAnimPlayCoroutine)) return;
    if (is_last) {
        WebLink::OpenConfigured(DataManager::Instance().GetCommonConfig<std::string>("SurveyLinkURL"));
        // Cleared so that the link opens once for each time is_last is set.
        is_last = false;
    }
    // Started before the coroutine, whose wait loop ends as soon as nothing is playing.
    if (engine::Animation* clip = animation.get()) clip->Play("PopupClose");
    UtilCoroutine::PlayCoroutine(checkAnimPlayCoroutine, CheckAnimPlay(), *this);
}

// The clear effect starts first, while the closing clip still runs. Without an animation the wait
// is skipped and the panels return at once.
engine::Routine PanelPopupNewCampInvitation::CheckAnimPlay() {
    PlayWhenHidden<PanelClearEffect>();
    while (animation && animation->isPlaying()) co_await engine::NextFrame();
    PlayWhenHidden<PanelMain>();
    PlayWhenHidden<PanelBuilding>();
    SetPlaying(true);
    OutNow(false);
}
