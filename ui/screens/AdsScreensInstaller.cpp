/*
 * Carries requests from the advertisement service to the screens. Both popups come from
 * PrefabManager and open silently at the Bottom level through PlayPopup, while the touch defence
 * calls go straight to the panel manager.
 */
#include "ui/screens/AdsScreensInstaller.h"

#include <memory>
#include <utility>

#include "core/helpers/GameObjectUtility.h"
#include "online/services/AdsScreens.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelPopupADFail.h"
#include "ui/screens/PanelPopupAdNoti.h"

namespace {

class ScreensOfTheAds : public AdsScreens {
public:
    void OpenNotice() override {
        if (PanelPopupAdNoti* notice = PrefabManager::Instance().Get<PanelPopupAdNoti>())
            UIPopupPanelManager::PlayPopup(notice, false, UIPopupLevel::Bottom, true);
    }
    void CloseNotice() override {
        PanelPopupAdNoti* notice = PrefabManager::Instance().Find<PanelPopupAdNoti>();
        // Only an active notice is closed, so a close without an open one does nothing.
        if (GameObjectUtility::IsSafeActive(notice)) notice->OutNow(false);
    }
    bool OpenFailure(std::function<void()> onClose) override {
        PanelPopupADFail* failure = PrefabManager::Instance().Get<PanelPopupADFail>();
        // False tells the caller that no popup opened; onClose is then neither stored nor called
        // here.
        if (!failure) return false;
        // Before PlayPopup, so the callback is in place when the popup appears.
        failure->Init(std::move(onClose));
        UIPopupPanelManager::PlayPopup(failure, false, UIPopupLevel::Bottom, true);
        return true;
    }
    void OpenTouchDefence() override { UIPopupPanelManager::Instance().OpenTouchDefence(0); }
    void CloseTouchDefence() override { UIPopupPanelManager::Instance().CloseTouchDefence(); }
};

}  // namespace

void InstallAdsScreens() { AdsScreens::Install(std::make_unique<ScreensOfTheAds>()); }
