#pragma once
#include <memory>
#include <optional>

#include "core/helpers/InstalledInterface.h"
#include "core/numbers/BigDecimal.h"
#include "platform/engine/Vector3.h"

class Building;
class BuildingScreen;
class CollectionScreen;
class SpeechPanel;
class TutorialPopupScreen;
class TutorialSpotlight;

// What the simulation asks of the screens. The simulation sits below the screens, so it reaches
// them only through this interface: every operation does nothing here, and the screens install
// their implementation at start (ui/screens/StageScreensInstaller). Later features add their
// own operations here, each with a do-nothing default. See docs/stage.md.
class StageScreens {
public:
    virtual ~StageScreens() = default;

    // The running stage's balance changed by amount (above 0 earned, below 0 spent), balance the
    // coins after it. Told at once; the coin displays follow with the refreshes below, when the
    // flying coin lands or at once. The screens show coins only then, so they do nothing here;
    // a listener that reports coin changes overrides it.
    virtual void CoinsChanged(const ProjectQZR::Shared::BigDecimal& /*balance*/,
                              const ProjectQZR::Shared::BigDecimal& /*amount*/) {}
    // Coins earned at a point of the world, already in the balance: the screens fly a coin from
    // there to the coin counter and refresh the coin displays below when it lands. Without screens
    // the displays refresh at once (Stage::UpdateCoin).
    virtual void CoinsEarnedAt(const engine::Vector3& worldPosition);
    // Coin displays after a coin change, in this order: the main screen (gems untouched), the
    // building panel, the restaurant-upgrade popup while it is open.
    virtual void RefreshMain(bool /*isCashUpdate*/) {}
    virtual void RefreshBuildingPanel() {}
    virtual void RefreshRestaurantUpgradeWhenOpen() {}
    // The box marker over a building shown as a closed box, and its removal when tapped.
    virtual void ShowPrepareBuilding(Building& /*building*/) {}
    virtual void HidePrepareBuilding(Building& /*building*/) {}
    // The speech-bubble overlay while it exists, else nothing.
    virtual SpeechPanel* SpeechBubbles() { return nullptr; }
    // A collection bonus of the advertisement boost (its rate or its minutes) changed: the main
    // screen's boost button reads them again.
    virtual void BoostBonusChanged() {}
    // The building panel, the collection popup, the tutorial's popup and highlight screen while
    // each exists, else nothing.
    virtual BuildingScreen* Buildings() { return nullptr; }
    virtual CollectionScreen* Collection() { return nullptr; }
    virtual TutorialPopupScreen* TutorialPopup() { return nullptr; }
    virtual TutorialSpotlight* Spotlight() { return nullptr; }
    // Nothing while the loading panel does not exist; else whether it is shown.
    virtual std::optional<bool> LoadingShown() { return std::nullopt; }
    // The full-screen touch blocker: on (0: until closed) and off.
    virtual void OpenTouchDefence(float /*autoCloseSeconds*/) {}
    virtual void CloseTouchDefence() {}
    // The main screen's tutorial display, when the screen has been made (it is not made for it).
    virtual void RefreshMainTutorial() {}
    // Closes at once the collection, restaurant-upgrade and stage-completed popups.
    virtual void CloseNonTutorialPopups() {}

    // The installed screens, or the do-nothing defaults (asked several times a frame: inline).
    static StageScreens& Current() { return InstalledInterface<StageScreens>::Current(); }
    // Replaces the installed screens; nothing puts the defaults back.
    static void Install(std::unique_ptr<StageScreens> screens);
    // Whether screens were installed: the defaults never have a speech-bubble overlay, so a
    // caller asking for it every frame need not ask them.
    static bool Installed() { return installed_; }

private:
    static inline bool installed_ = false;
};
