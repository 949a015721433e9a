/*
 * Opens, rebinds and hides the dish bubble, moving the building tutorial along as it does so.
 * Opening reads the tutorial step first and may advance it, then either hides a bubble already
 * bound to the same menu or activates the bubble and binds it to the new one. Closing is refused
 * while the tutorial stands at one of its two building steps, and CloseBuildingTutorial skips that
 * check.
 */
#include "ui/screens/PanelBuilding.h"

#include "core/helpers/GameObjectUtility.h"
#include "simulation/TutorialManager.h"
#include "ui/screens/CookingUpgrade.h"

namespace {

using Step = TutorialManager::eTutorialStep;

void HideBubble(CookingUpgrade* bubble) { GameObjectUtility::SafeSetActive(bubble, false); }

}  // namespace

void PanelBuilding::Awake() {
    UIPopupPanel::Awake();
    HideBubble(_cookingUpgrade.get());
    GameObjectUtility::SafeSetActive(_baseObjectBuilingPrepare, false);
}

void PanelBuilding::InIt() { HideBubble(_cookingUpgrade.get()); }

bool PanelBuilding::IsBubbleShown() const { return GameObjectUtility::IsSafeActive(_cookingUpgrade); }

void PanelBuilding::Refresh() {
    if (IsBubbleShown()) _cookingUpgrade->Refresh();
}

void PanelBuilding::TryOpenBuildingGroupUpgrade(BuildingMenu& buildingMenu) {
    CookingUpgrade* bubble = _cookingUpgrade.get();
    TutorialManager& tutorial = TutorialManager::Instance();
    const int step = tutorial.GetTutorialStep();
    if (step <= static_cast<int>(Step::eMasterIdle)) return;
    // The step was read before this block, so the inner test still sees the old value: eShowMenu
    // moves to eOpenPanelBuilding, eFirstRecipt to eBuildingLevelUp.
    if (step == static_cast<int>(Step::eShowMenu) || step == static_cast<int>(Step::eFirstRecipt)) {
        tutorial.SetTutorialStep(step == static_cast<int>(Step::eShowMenu) ? Step::eOpenPanelBuilding : Step::eBuildingLevelUp, 0);
        tutorial.TutoscreenUpdate(bubble ? &bubble->gameObject() : nullptr, true, true, 0.1f);
    }
    if (!bubble) return;
    // Asking again for the menu on show works as a toggle. Another menu falls through and rebinds
    // the open bubble without hiding it.
    if (IsBubbleShown() && bubble->GetBuildingMenu() == &buildingMenu) {
        HideBubble(bubble);
        return;
    }
    bubble->gameObject().SetActive(true);
    bubble->Init(buildingMenu);
}

void PanelBuilding::CloseBuildingGroupUpgrade() {
    const int step = TutorialManager::Instance().GetTutorialStep();
    if (step < static_cast<int>(Step::eComplete) &&
        (step == static_cast<int>(Step::eOpenPanelBuilding) || step == static_cast<int>(Step::eBuildingLevelUp)))
        return;
    HideBubble(_cookingUpgrade.get());
}

void PanelBuilding::CloseBuildingTutorial() { HideBubble(_cookingUpgrade.get()); }
