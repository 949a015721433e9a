#include "ui/screens/StageScreensInstaller.h"

#include <memory>

#include "core/helpers/GameObjectUtility.h"
#include "simulation/StageScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/CoinFlight.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupCollection.h"
#include "ui/screens/PanelPopupRestaurantUpgrade.h"
#include "ui/screens/PanelPopupSpeechBubble.h"
#include "ui/screens/PanelPopupTutoScreen.h"
#include "ui/screens/PanelPopupTutorial.h"

namespace {

// The screens the simulation reaches, each made on first demand: the main screen, the building
// panel, the speech-bubble overlay with the box markers, the tutorial's overlays, the loading
// panel and the touch blocker, the flight of earned coins, the coin displays refreshed after a
// coin change, and the popups the simulation refreshes.
class ScreensOfTheStage : public StageScreens {
public:
    void BoostBonusChanged() override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->UpdateState();
    }
    void CoinsEarnedAt(const engine::Vector3& worldPosition) override { CoinFlight::Launch(worldPosition); }
    BuildingScreen* Buildings() override { return PrefabManager::Instance().Get<PanelBuilding>(); }
    SpeechPanel* SpeechBubbles() override { return Overlay(); }
    void ShowPrepareBuilding(Building& building) override {
        if (PanelPopupSpeechBubble* overlay = Overlay()) overlay->ShowPrepareBuilding(building);
    }
    void HidePrepareBuilding(Building& building) override {
        if (PanelPopupSpeechBubble* overlay = Overlay()) overlay->HidePrepareBuilding(building);
    }
    void RefreshMain(bool isCashUpdate) override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(isCashUpdate);
    }
    void RefreshBuildingPanel() override {
        if (PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>()) building->Refresh();
    }
    void RefreshMainTutorial() override {
        if (PanelMain* main = PrefabManager::Instance().Find<PanelMain>()) main->TutorialRefresh();
    }
    void RefreshRestaurantUpgradeWhenOpen() override {
        PanelPopupRestaurantUpgrade* upgrades = PrefabManager::Instance().Find<PanelPopupRestaurantUpgrade>();
        if (GameObjectUtility::IsSafeActive(upgrades)) upgrades->Refresh();
    }
    // The collection popup once it has been made; it is made at its first opening.
    CollectionScreen* Collection() override { return PrefabManager::Instance().Find<PanelPopupCollection>(); }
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

private:
    // The speech-bubble overlay, asked of the prefab manager only when the one kept has gone:
    // every cat asks for it several times a frame.
    PanelPopupSpeechBubble* Overlay() {
        if (PanelPopupSpeechBubble* kept = overlay_.get()) return kept;
        PanelPopupSpeechBubble* overlay = PrefabManager::Instance().Get<PanelPopupSpeechBubble>();
        overlay_ = overlay;
        return overlay;
    }
    engine::Ref<PanelPopupSpeechBubble> overlay_;
};

}  // namespace

void InstallStageScreens() { StageScreens::Install(std::make_unique<ScreensOfTheStage>()); }
