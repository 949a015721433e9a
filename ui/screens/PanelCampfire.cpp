/*
 * Runs as a small timed sequence: OnIn rewinds its state, and OnUpdate spends `delay`, then raises
 * `alpha`, then runs the ending a single time. The phases never overlap, because OnUpdate returns
 * early while `delay` has not gone below zero.
 */
#include "ui/screens/PanelCampfire.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/sound/AudioManager.h"
#include "platform/engine/Time.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelPopupReward.h"

void PanelCampfire::OnIn(bool) {
    delay = 2;
    alpha = 0;
    if (widgets::Label* label = text.get()) {
        label->SetEnabled(true);
        label->SetAlpha(1);
        // The stage is only looked up, so a missing stage or data row leaves an empty name in the
        // line.
        const Stage* stage = Stage::Instance_noneCreate();
        const auto* row = stage ? stage->RefStageData() : nullptr;
        label->SetText(LocalizeUtility::LocalizeFormat("Stage_MoveDialogue",
                                                       row ? LocalizeUtility::Localize(row->StageName()) : std::string()));
    }
    if (widgets::Sprite* background = spriteBackground.get()) background->SetAlpha(0);
    result = false;
}

void PanelCampfire::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    if (delay >= 0) {
        delay -= dt;
        // The factor 5 maps the last 0.2 s onto alpha 1 to 0: with 0.1 s left the label is at 0.5.
        if (delay < 0.2f)
            if (widgets::Label* label = text.get()) label->SetAlpha(5 * delay);
        return;
    }
    if (widgets::Label* label = text.get()) label->SetEnabled(false);
    if (alpha < 1) {
        alpha += alphaSpeed * dt;
        if (widgets::Sprite* background = spriteBackground.get()) background->SetAlpha(alpha);
    }
    // `alpha` stays at 1 or above once the fade ends, so `result` is what keeps later frames from
    // opening the popup and playing the sound again.
    if (alpha < 1 || result) return;
    result = true;
    if (PanelPopupReward* reward = PrefabManager::Instance().Get<PanelPopupReward>())
        UIPopupPanelManager::PlayPopup(reward, false, UIPopupLevel::Bottom, true);
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->Playing = false;
    AudioManager::Instance().PlayChangeStageSound(CommonDefine::SoundTypes::Camp_New, false, 1);
}
