/*
 * Fills the registry with the game's phases and brings the game up to its first one. The base
 * class calls InitPhase and then StartGame, which installs the screens and hooks, runs Init on
 * each registered phase that still has its object, and only then changes phase.
 */
#include "flow/QZRPhaseManager.h"

#include "flow/PhaseChangeStage.h"
#include "flow/PhaseMain.h"
#include "flow/PhaseReady.h"
#include "flow/PhaseTitle.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "ui/screens/AccountScreensInstaller.h"
#include "ui/screens/AdsScreensInstaller.h"
#include "ui/screens/MainScreenHooks.h"
#include "ui/screens/StageScreensInstaller.h"

void QZRPhaseManager::InitPhase() {
    RegisterPhase(Phase::Title, engine::FindObjectOfType<PhaseTitle>(true));
    RegisterPhase(Phase::Ready, engine::FindObjectOfType<PhaseReady>(true));
    RegisterPhase(Phase::Main, engine::FindObjectOfType<PhaseMain>(true));
    RegisterPhase(Phase::ChangeStage, engine::FindObjectOfType<PhaseChangeStage>(true));
}

void QZRPhaseManager::StartGame() {
    InstallStageScreens();
    InstallAdsScreens();
    InstallAccountScreens();
    InstallMainScreenHooks();
    Stage::isMainPhase = [] {
        PhaseManager* manager = PhaseManager::Instance_noneCreate();
        return manager && manager->CheckPhase(Phase::Main);
    };
    for (auto& [phase, phaseBase] : registeredPhases()) {
        if (!phaseBase) continue;
        phaseBase->Init();
        phaseBase->SetActive(false);
    }
    // Comes last because it enters Title at once, and Title needs the state list built during its
    // Init.
    ChangePhase(Phase::Title, true, true, true, true, 0);
}
