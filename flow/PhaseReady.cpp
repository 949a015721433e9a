/*
 * Prepares the stage order and the stored stage index on entry, starts the load and leaves the
 * change of phase to Update. The two halves meet in m_isStageLoaded, which the load callback sets.
 */
#include "flow/PhaseReady.h"

#include <algorithm>

#include "flow/ReadyHooks.h"
#include "flow/PhaseManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "refdata/CReferenceManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelLoading.h"

void PhaseReady::OnEnter() {
    if (PhaseCount() == 1) ReadyHooks::FirstEntry();
    if (PanelLoading* loading = PrefabManager::Instance().Get<PanelLoading>()) {
        UIPopupPanelManager::Play(loading, UIPopupLevel::Bottom);
        loading->SetTitleProgress(1);
    }
    // Cleared before LoadStage, so a callback that comes within that call is not lost.
    m_isStageLoaded = false;
    const auto& stages = YARQ::ReferenceTable::References().GetRefStages();
    Stage& stage = Stage::Instance();
    // Appends only ids not yet in the order, so entering again makes no duplicates: with 1, 2
    // listed and 1, 2, 3 in the table, just 3 is added.
    for (const auto& [id, row] : stages)
        if (std::find(stage.StageIndexes.begin(), stage.StageIndexes.end(), id) == stage.StageIndexes.end())
            stage.StageIndexes.push_back(id);
    // With no stage the flag stays false, so Update keeps returning early and the phase does not
    // change.
    if (stage.StageIndexes.empty()) {
        engine::Log::Error("the stage table is empty: no stage can be loaded");
        return;
    }
    int stageIndex = engine::PlayerPrefs::GetInt(StageIndexKey, 0);
    // An unknown stored stage (a table that lost its row) falls back to the first stage, so
    // the game never waits for a stage that cannot load.
    if (stageIndex == 0 || !stages.Find(stageIndex)) {
        if (stageIndex != 0)
            engine::Log::Warning("the stored stage " + std::to_string(stageIndex) + " is not in the stage table; the first stage is played");
        stageIndex = stage.StageIndexes.front();
        engine::PlayerPrefs::SetInt(StageIndexKey, stageIndex);
    }
    engine::Ref<PhaseReady> self = this;
    stage.LoadStage(stageIndex, [self](bool) {
        if (self) self->m_isStageLoaded = true;
    });
}

void PhaseReady::Update() {
    if (!m_isStageLoaded) return;
    PhaseManager::Instance().ChangePhase(Phase::Main, true, true, true, true, 0);
    m_isStageLoaded = false;
}
