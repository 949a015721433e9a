/*
 * Builds a complete game world before each test and takes it down afterwards, so the screen tests
 * start from the same state. Setup goes from data to interface to simulation: tables first, then
 * the scene and its screens, then the stage. Tests then load a stage, adjust coins or the tutorial
 * step, show a screen and advance time by running frames. Nothing moves between those calls, so a
 * test decides exactly how many frames pass before it looks.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/singletons/CSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroup.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"
#include "support/ReferenceTables.h"
#include "support/TempFolder.h"
#include "support/UiRoot.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/StageScreensInstaller.h"

namespace screens_test {

using BigDecimal = ProjectQZR::Shared::BigDecimal;
using test_support::CReferenceManager;
using test_support::References;
using test_support::SetTable;

// A fresh world with the built-in tables and templates, the interface root and camera, the
// screens installed, a GameConfigManager and the Stage; `Load` loads a built-in stage.
class ScreensWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Template::ClearCache();
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        world = std::make_unique<engine::World>(options);
        std::optional<std::vector<uint8_t>> archive = engine::Resources::LoadBytes("Data/table");
        ASSERT_TRUE(archive);
        ASSERT_TRUE(References().Load(*archive)) << References().lastLoadError();
        // The tutorial manager is a singleton reached outside `world`, so a step set by an earlier
        // test has to be reset by hand.
        TutorialManager::Instance().Reset();
        world->LoadSceneFromJson("ui", UiRootScene(), engine::LoadSceneMode::Single);
        UIPopupPanelManager::Instance().Init();
        InstallStageScreens();
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
    }
    void TearDown() override {
        // The hooks are static and would outlast this test, so they are emptied before the objects
        // go.
        PanelMain::hooks = {};
        world.reset();
        engine::Template::ClearCache();
    }

    // Runs frames until the stage reports back or `maxFrames` have passed. False therefore means
    // either a reported failure or no report in time.
    bool Load(int stageID, int maxFrames = 30) {
        std::optional<bool> report;
        stage->LoadStage(stageID, [&](bool ok) { report = ok; });
        world->RunUntil([&] { return report.has_value(); }, maxFrames);
        return report.value_or(false);
    }
    void SetStep(int step) { TutorialManager::Instance().SetTutorialStep(step); }
    void SetCoins(const BigDecimal& coins) { stage->StageSaveData()->SetCoin(coins, false); }
    // The id must exist in the loaded stage: the lookup result is dereferenced twice, with no
    // check.
    BuildingGroup& Group(int id) { return **stage->BuildingGroups().Find(id); }
    void Frames(int n = 1) { world->RunFrames(n); }
    // The main screen, shown as the main phase shows it.
    PanelMain* ShowMain() {
        PanelMain* main = PrefabManager::Instance().Get<PanelMain>();
        if (main) UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
        return main;
    }

    // Declared before `world`, so it is destroyed after it and the data folder outlives the world
    // using it.
    TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    // Not owned here: the component belongs to an object in `world`, so the pointer is of no use
    // after `TearDown`.
    Stage* stage = nullptr;
};

}  // namespace screens_test
