// The popups over the running first stage: opening the restaurant-upgrade popup with 12 offers
// (its rows made from the template), and the screens' part of a gem change while the
// collection popup shows its 9 slots (the account save write excluded).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AllTypes.h"
#include "bench/ReferenceTables.h"
#include "core/singletons/CSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "refdata/CReferenceManager.h"
#include "refdata/TableRow.h"
#include "simulation/CollectionManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"
#include "tests/support/UiRoot.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelPopupCollection.h"
#include "ui/screens/PanelPopupRestaurantUpgrade.h"
#include "ui/screens/StageScreensInstaller.h"

const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// Six upgrade sets of three for the first stage's group: 12 offers, two per set.
void SixUpgradeSets() {
    using YARQ::ReferenceTable::CRefRestUpgradeGroup;
    const int upgrades[] = {100301, 100202, 200303, 310106, 410107, 600408};
    YARQ::ReferenceTable::RecordList<CRefRestUpgradeGroup> rows;
    for (int set = 1; set <= 6; ++set)
        for (int sequence = 1; sequence <= 3; ++sequence) {
            const int index = (set - 1) * 3 + sequence;
            auto row = std::make_unique<CRefRestUpgradeGroup>();
            YARQ::ReferenceTable::ReadRecordRow(std::to_string(100100 + index) + ";1;" + std::to_string(index) + ";" +
                                                    std::to_string(upgrades[set - 1]) + ";" + std::to_string(set) +
                                                    ";" + std::to_string(sequence) + ";" +
                                                    std::to_string(100 * index) +
                                                    ";RestUpgrade_Title_100301;RestUpgrade_Desc_1;Icon_Upgrade_Waiter",
                                                *row);
            rows.push_back(std::move(row));
        }
    References().RegistRefRestUpgradeGroup(std::move(rows));
}

// A world with the interface root and camera, the screens installed, the built-in tables and
// the first stage loaded; its log silenced.
struct PopupWorld {
    engine::World world;
    Stage* stage = nullptr;

    explicit PopupWorld(bool sixSets) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        bench::LoadReferenceTables();
        if (sixSets) SixUpgradeSets();
        TutorialManager::Instance().Reset();
        world.LoadSceneFromJson("ui", UiRootScene(), engine::LoadSceneMode::Single);
        UIPopupPanelManager::Instance().Init();
        InstallStageScreens();
        engine::GameObject::Create("GameConfigManager")->AddComponent<GameConfigManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
        bool loaded = false;
        stage->LoadStage(1001, [&](bool) { loaded = true; });
        world.RunUntil([&] { return loaded; }, 30);
        CollectionManager::Instance().Init();
    }
    ~PopupWorld() { engine::Log::SetSink({}); }
};

void OpenRestaurantUpgrades12Offers(benchmark::State& state) {
    PopupWorld run(true);
    PanelPopupRestaurantUpgrade* popup = PrefabManager::Instance().Get<PanelPopupRestaurantUpgrade>();
    for (auto _ : state) {
        UIPopupPanelManager::PlayPopup(popup, false, UIPopupLevel::Bottom, true);
        state.PauseTiming();
        popup->OutNow(false);
        run.world.Step();  // the rows of this opening are destroyed at the frame's end
        state.ResumeTiming();
    }
    state.counters["offers"] = static_cast<double>(popup->StageUpgradeInfos().size());
}
BENCHMARK(OpenRestaurantUpgrades12Offers);

void GemChangeWithCollectionOpen9Slots(benchmark::State& state) {
    PopupWorld run(false);
    PanelPopupCollection* popup = PrefabManager::Instance().Get<PanelPopupCollection>();
    UIPopupPanelManager::PlayPopup(popup, false, UIPopupLevel::Bottom, true);
    run.world.RunFrames(2);
    for (auto _ : state) CollectionManager::Instance().CheckCollection();
    state.counters["slots"] = static_cast<double>(popup->Slots().size());
}
BENCHMARK(GemChangeWithCollectionOpen9Slots);

}  // namespace
