#include "ui/screens/PanelPopupNewCampInvitation.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/UtilCoroutine.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"

namespace {
void SetPlaying(bool playing) {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->Playing = playing;
}
}  // namespace

void PanelPopupNewCampInvitation::OnIn(bool) {
    SetPlaying(false);
    if (engine::Animation* animation = m_animation.get()) animation->Play();
    UtilCoroutine::PlayCoroutine(m_routine, WaitAnimation(), *this);
}

engine::Routine PanelPopupNewCampInvitation::WaitAnimation() {
    while (m_animation && m_animation->isPlaying()) co_await engine::NextFrame();
    PrefabManager& prefabs = PrefabManager::Instance();
    if (PanelMain* main = prefabs.Get<PanelMain>(); main && !GameObjectUtility::IsSafeActive(main))
        UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
    if (PanelBuilding* building = prefabs.Get<PanelBuilding>(); building && !GameObjectUtility::IsSafeActive(building))
        UIPopupPanelManager::Play(building, UIPopupLevel::Bottom);
    SetPlaying(true);
    OutNow(false);
}
