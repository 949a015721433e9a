/*
 * Registers the four phase objects found in the scene and starts the game on the title phase.
 * StartGame walks the registered phases, so InitPhase must have filled the registry before it
 * runs.
 */
#include "core/flow/QZRPhaseManager.h"

#include "core/flow/PhaseChangeStage.h"
#include "core/flow/PhaseMain.h"
#include "core/flow/PhaseReady.h"
#include "core/flow/PhaseTitle.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "ui/screens/StageScreensInstaller.h"

WHISK_COMPONENT(QZRPhaseManager, PhaseManager);

void QZRPhaseManager::InitPhase() {
    RegisterPhase(Phase::Title, engine::FindObjectOfType<PhaseTitle>(true));
    RegisterPhase(Phase::Ready, engine::FindObjectOfType<PhaseReady>(true));
    RegisterPhase(Phase::Main, engine::FindObjectOfType<PhaseMain>(true));
    RegisterPhase(Phase::ChangeStage, engine::FindObjectOfType<PhaseChangeStage>(true));
}

void QZRPhaseManager::StartGame() {
    InstallStageScreens();
    // The manager is looked up again at each call, and having none counts as not being in the main
    // phase.
    Stage::isMainPhase = [] {
        PhaseManager* manager = PhaseManager::Instance_noneCreate();
        return manager && manager->CheckPhase(Phase::Main);
    };
    for (auto& [phase, phaseBase] : registeredPhases()) {
        if (!phaseBase) continue;
        phaseBase->Init();
        phaseBase->SetActive(false);
    }
    ChangePhase(Phase::Title, true, true, true, true, 0);
}
