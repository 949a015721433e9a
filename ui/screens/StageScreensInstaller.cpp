#include "ui/screens/StageScreensInstaller.h"

#include <memory>

#include "core/helpers/GameObjectUtility.h"
#include "simulation/StageScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"

namespace {

// The screens the simulation reaches: the main screen and the building panel (made on first
// demand), and the coin displays refreshed after a coin change.
class ScreensOfTheStage : public StageScreens {
public:
    MainScreen* Main() override { return PrefabManager::Instance().Get<PanelMain>(); }
    BuildingScreen* Buildings() override { return PrefabManager::Instance().Get<PanelBuilding>(); }
    void RefreshMain(bool isCashUpdate) override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(isCashUpdate);
    }
    void RefreshBuildingPanel() override {
        if (PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>()) building->Refresh();
    }
};

}  // namespace

void InstallStageScreens() { StageScreens::Install(std::make_unique<ScreensOfTheStage>()); }
