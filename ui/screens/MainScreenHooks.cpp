/*
 * Fills PanelMain::hooks with callbacks that look up their popup at the moment of the call, so
 * installing them opens and fetches nothing.
 */
#include "ui/screens/MainScreenHooks.h"

#include <utility>

#include "online/services/AdsManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupCollection.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"
#include "ui/screens/PanelPopupOfflineReward.h"
#include "ui/screens/PanelPopupRestaurantUpgrade.h"
#include "ui/screens/PanelPopupSetting2.h"
#include "ui/screens/PanelPopupStageCompleted.h"

namespace {
// A popup that cannot be fetched is skipped silently, so the button then does nothing.
template <class T>
void OpenPopup() {
    if (T* popup = PrefabManager::Instance().Get<T>()) UIPopupPanelManager::PlayPopup(popup, false, UIPopupLevel::Bottom, true);
}
}  // namespace

void InstallMainScreenHooks() {
    PanelMain::Hooks& hooks = PanelMain::hooks;
    hooks.openCollection = [] { OpenPopup<PanelPopupCollection>(); };
    hooks.openRestaurantUpgrade = [] { OpenPopup<PanelPopupRestaurantUpgrade>(); };
    hooks.openSettings = [] {
        if (PanelPopupSetting2* settings = PrefabManager::Instance().Get<PanelPopupSetting2>()) {
            // Settings are initialised before being played, which is why this hook does not use
            // OpenPopup.
            settings->Init();
            UIPopupPanelManager::PlayPopup(settings, false, UIPopupLevel::Bottom, true);
        }
    };
    hooks.openStageCompleted = [] { OpenPopup<PanelPopupStageCompleted>(); };
    hooks.replayFromTheFirstStage = [] {
        // Closing everything must come first, or it would close the invitation as well. The open
        // popups close even when no invitation can be fetched.
        UIPopupPanelManager::Instance().CloseAll();
        if (auto* invitation = PrefabManager::Instance().Get<PanelPopupNewCampInvitation>()) {
            // Set before Play, so the invitation already has the flag when it opens.
            invitation->is_last = true;
            UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
        }
    };
    hooks.openOfflineEarnings = [] { OpenPopup<PanelPopupOfflineReward>(); };
    // The kind arrives as a plain int and must match an EAdsType value, since the cast does not
    // check it.
    hooks.showRewardedAd = [](int kind, std::function<void(bool)> done) {
        AdsManager::Instance().Show(static_cast<AdsManager::EAdsType>(kind), std::move(done));
    };
}
