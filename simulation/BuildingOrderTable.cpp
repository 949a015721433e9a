/*
 * Moves a table whose upgrade is done to Prepare, and tells the tutorial about that change before
 * the base class applies it.
 */
#include "simulation/BuildingOrderTable.h"

#include "simulation/TutorialManager.h"

void BuildingOrderTable::ProcessStageUpgrade() {
    if (IsUpgradeDone()) SetState(BuildingState::Prepare, true);
}

void BuildingOrderTable::SetState(BuildingState state, bool isSave) {
    if (state == BuildingState::Prepare) {
        TutorialManager& tutorial = TutorialManager::Instance();
        const int step = tutorial.GetTutorialStep();
        // Only these two steps involve the tutorial; at any other step the state change goes
        // straight to the base.
        if (step == static_cast<int>(TutorialManager::eTutorialStep::eTapTableBox))
            tutorial.TutoscreenUpdate(&gameObject(), false, false, 0);
        else if (step == static_cast<int>(TutorialManager::eTutorialStep::eClosePanelUpgrade2))
            tutorial.TutoscreenBackup(&gameObject(), false, false);
    }
    Building::SetState(state, isSave);
}
