#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/singletons/CSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/StageTimeline.h"
#include "simulation/TutorialManager.h"
#include "tests/support/ReferenceTables.h"
#include "tests/support/TempFolder.h"

namespace stage_test {

using test_support::CReferenceManager;
using test_support::References;
using test_support::SetTable;

// Counts what the stage asks of the screens and keeps the coin changes it tells them of.
struct RecordingScreens : StageScreens {
    int mainRefreshes = 0, buildingRefreshes = 0, upgradeRefreshes = 0, shownBoxes = 0, hiddenBoxes = 0;
    std::vector<std::pair<ProjectQZR::Shared::BigDecimal, ProjectQZR::Shared::BigDecimal>> coinChanges;
    void CoinsChanged(const ProjectQZR::Shared::BigDecimal& balance, const ProjectQZR::Shared::BigDecimal& amount) override {
        coinChanges.emplace_back(balance, amount);
    }
    // Coins earned at a point: recorded, then the displays refresh at once as without screens.
    std::vector<engine::Vector3> coinsEarnedAt;
    void CoinsEarnedAt(const engine::Vector3& worldPosition) override {
        coinsEarnedAt.push_back(worldPosition);
        StageScreens::CoinsEarnedAt(worldPosition);
    }
    void RefreshMain(bool) override { ++mainRefreshes; }
    void RefreshBuildingPanel() override { ++buildingRefreshes; }
    void RefreshRestaurantUpgradeWhenOpen() override { ++upgradeRefreshes; }
    void ShowPrepareBuilding(Building&) override { ++shownBoxes; }
    void HidePrepareBuilding(Building&) override { ++hiddenBoxes; }
};

// A fresh world with the built-in tables, a GameConfigManager and the Stage. `content`, when
// given templates, is searched first for resources (fixture stage layouts).
class StageWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        if (useFixtureContent) options.services.builtInDataFolder = content.path();
        world = std::make_unique<engine::World>(options);
        std::optional<std::vector<uint8_t>> archive = engine::Resources::LoadBytes("Data/table");
        ASSERT_TRUE(archive);
        ASSERT_TRUE(References().Load(*archive)) << References().lastLoadError();
        TutorialManager::Instance().Reset();
        StageTimeline::Reset();
        auto recording = std::make_unique<RecordingScreens>();
        screens = recording.get();
        StageScreens::Install(std::move(recording));
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
    }
    void TearDown() override {
        StageScreens::Install(std::make_unique<StageScreens>());
        world.reset();
    }

    // Loads the stage and steps until it reports; answers the report.
    bool Load(int stageID, int maxFrames = 30) {
        std::optional<bool> report;
        stage->LoadStage(stageID, [&](bool ok) { report = ok; });
        world->RunUntil([&] { return report.has_value(); }, maxFrames);
        return report.value_or(false);
    }
    StageSaveData& Save() { return *stage->StageSaveData(); }
    BuildingGroup& Group(int value) { return **stage->BuildingGroups().Find(value); }

    bool useFixtureContent = false;
    TempFolder data;
    TempFolder content;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    RecordingScreens* screens = nullptr;
    Stage* stage = nullptr;
};

}  // namespace stage_test
