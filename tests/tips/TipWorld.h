/*
 * Builds a loaded restaurant for tests, with fake screens in place of the real ones and two
 * cameras. StageScreens takes ownership of the screens, while the fixture keeps raw pointers to
 * them so that a test can read what was last shown. The interface camera reaches the game through
 * a static hook that is set in SetUp and cleared in TearDown.
 */
#pragma once
#include <memory>

#include "core/helpers/UIUtility.h"
#include "platform/widgets/Camera.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/FXMoveManager.h"
#include "simulation/TipGo.h"
#include "simulation/TutorialScreens.h"
#include "tests/stage/ActorWorld.h"

namespace tips_test {

struct FakeTutorialPopup : TutorialPopupScreen {
    bool shown = false;
    void SetType(int) override {}
    void SetPos(engine::GameObject*, const engine::Vector3&) override {}
    // SetType is ignored, so the answer depends only on the argument and the flag: after Show(),
    // type 2 gives true and type 3 gives false.
    bool IsShowTutorial(int type) override { return type == 2 && shown; }
    bool IsShown() override { return shown; }
    void Show() override { shown = true; }
    void CloseNow() override { shown = false; }
};

// Records the balance each coin-counter refresh shows.
struct CoinScreens : stage_test::BubbleScreens {
    FakeTutorialPopup popup;
    bool hasPopup = true;
    ProjectQZR::Shared::BigDecimal shownCoin;
    void RefreshMain(bool isCashUpdate) override {
        RecordingScreens::RefreshMain(isCashUpdate);
        // Read at the moment of the refresh, so a balance that changes without a refresh leaves
        // the old value here.
        shownCoin = Stage::Instance().CurrentCoin();
    }
    TutorialPopupScreen* TutorialPopup() override { return hasPopup ? &popup : nullptr; }
};

// Stage 1001 with its first dish open, past the tutorial, with the coin screens, the flights
// and both cameras.
class TipWorld : public stage_test::ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        auto installed = std::make_unique<CoinScreens>();
        // Take the raw pointer before the move below, which leaves the unique_ptr empty.
        coins = installed.get();
        screens = coins;
        bubbles = &coins->panel;
        StageScreens::Install(std::move(installed));
        flights = engine::GameObject::Create("FXMoveManager")->AddComponent<FXMoveManager>();
        engine::GameObject* mainCamera = engine::GameObject::Create("MainCamera");
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<widgets::Camera>();
        mainCamera->transform().SetPosition({0, 8, -14});
        mainCamera->transform().SetLocalEulerAngles({30, 0, 0});
        uiCamera = engine::GameObject::Create("UICamera")->AddComponent<widgets::Camera>();
        uiCamera->orthographic = true;
        UIUtility::interfaceCamera = [this] { return uiCamera.get(); };
        // Loading comes last, so the restaurant finds the screens and cameras in place.
        ASSERT_TRUE(LoadRestaurant());
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture, so it must not outlive the test.
        UIUtility::interfaceCamera = nullptr;
        ActorWorld::TearDown();
    }
    ActBehaviorManager& Actors() { return Manager(); }

    CoinScreens* coins = nullptr;
    FXMoveManager* flights = nullptr;
    engine::Ref<widgets::Camera> uiCamera;
};

}  // namespace tips_test
