#include "ui/screens/StageScreensInstaller.h"

#include <memory>

#include "core/helpers/GameObjectUtility.h"
#include "simulation/StageScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupSpeechBubble.h"

namespace {

// The screens the simulation reaches, each made on first demand: the main screen, the building
// panel, the speech-bubble overlay with the box markers, and the coin displays refreshed after
// a coin change.
class ScreensOfTheStage : public StageScreens {
public:
    MainScreen* Main() override { return PrefabManager::Instance().Get<PanelMain>(); }
    BuildingScreen* Buildings() override { return PrefabManager::Instance().Get<PanelBuilding>(); }
    SpeechPanel* SpeechBubbles() override { return PrefabManager::Instance().Get<PanelPopupSpeechBubble>(); }
    void ShowPrepareBuilding(Building& building) override {
        if (PanelPopupSpeechBubble* overlay = PrefabManager::Instance().Get<PanelPopupSpeechBubble>())
            overlay->ShowPrepareBuilding(building);
    }
    void HidePrepareBuilding(Building& building) override {
        if (PanelPopupSpeechBubble* overlay = PrefabManager::Instance().Get<PanelPopupSpeechBubble>())
            overlay->HidePrepareBuilding(building);
    }
    void RefreshMain(bool isCashUpdate) override {
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(isCashUpdate);
    }
    void RefreshBuildingPanel() override {
        if (PanelBuilding* building = PrefabManager::Instance().Get<PanelBuilding>()) building->Refresh();
    }
};

}  // namespace

void InstallStageScreens() { StageScreens::Install(std::make_unique<ScreensOfTheStage>()); }
