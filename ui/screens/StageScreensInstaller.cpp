#include "ui/screens/StageScreensInstaller.h"

#include <memory>

#include "core/helpers/GameObjectUtility.h"
#include "simulation/StageScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"

namespace {

// The coin displays refreshed after a coin change. The restaurant-upgrade popup and the box
// markers follow with their screens.
class ScreensOfTheStage : public StageScreens {
public:
    void RefreshMain(bool isCashUpdate) override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(isCashUpdate);
    }
    void RefreshBuildingPanel() override {
        if (PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>()) building->Refresh();
    }
};

}  // namespace

void InstallStageScreens() { StageScreens::Install(std::make_unique<ScreensOfTheStage>()); }
