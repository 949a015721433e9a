#include "ui/screens/StageScreensInstaller.h"

#include <memory>

#include "core/helpers/GameObjectUtility.h"
#include "simulation/StageScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupTutoScreen.h"
#include "ui/screens/PanelPopupTutorial.h"

namespace {

// The coin displays refreshed after a coin change, and the tutorial's overlays. The
// restaurant-upgrade popup and the box markers follow with their screens.
class ScreensOfTheStage : public StageScreens {
public:
    void RefreshMain(bool isCashUpdate) override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(isCashUpdate);
    }
    void RefreshBuildingPanel() override {
        if (PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>()) building->Refresh();
    }
    TutorialPopupScreen* TutorialPopup() override { return PrefabManager::Instance().Get<PanelPopupTutorial>(); }
    TutorialSpotlight* Spotlight() override { return PrefabManager::Instance().Get<PanelPopupTutoScreen>(); }
    std::optional<bool> LoadingShown() override {
        PanelLoading* loading = PrefabManager::Instance().Get<PanelLoading>();
        if (!loading) return std::nullopt;
        return GameObjectUtility::IsSafeActive(loading);
    }
    void OpenTouchDefence(float autoCloseSeconds) override {
        UIPopupPanelManager::Instance().OpenTouchDefence(autoCloseSeconds);
    }
    void CloseTouchDefence() override { UIPopupPanelManager::Instance().CloseTouchDefence(); }
};

}  // namespace

void InstallStageScreens() { StageScreens::Install(std::make_unique<ScreensOfTheStage>()); }
