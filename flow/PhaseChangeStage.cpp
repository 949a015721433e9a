/*
 * Entering and leaving work as a pair on the phase volume, which goes to 0 before Camp_Clear
 * starts and is set to 1 on leaving, whatever it was before.
 */
#include "flow/PhaseChangeStage.h"

#include "core/sound/AudioManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelCampfire.h"

void PhaseChangeStage::OnEnter() {
    if (PanelCampfire* campfire = PrefabManager::Instance().Get<PanelCampfire>())
        UIPopupPanelManager::PlayPopup(campfire, false, UIPopupLevel::Bottom, true);
    AudioManager::Instance().SetDefaltPhaseVolum(0);
    AudioManager::Instance().PlayChangeStageSound(CommonDefine::SoundTypes::Camp_Clear, false, 1);
}

void PhaseChangeStage::OnLeave() { AudioManager::Instance().SetDefaltPhaseVolum(1); }
