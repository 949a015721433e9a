/*
 * Stops game time while the panel shows and passes its outcome to AdsManager. Each way of closing
 * restores the saved time scale before reporting, so the manager's handlers run with that scale
 * back.
 */
#include "online/services/PanelTempAds.h"

#include "online/services/AdsManager.h"
#include "platform/engine/Time.h"

void PanelTempAds::Start() { backup = engine::Time::timeScale(); }

bool PanelTempAds::Hide() {
    if (!go) return false;
    go->SetActive(false);
    engine::Time::SetTimeScale(backup);
    return true;
}

void PanelTempAds::SetActiveAds(bool active) {
    if (!go) return;
    if (active) {
        go->SetActive(true);
        engine::Time::SetTimeScale(0);
        return;
    }
    Hide();
    AdsManager::Instance().AdSuccessEvent(1);
}

void PanelTempAds::AdsFailed() {
    // Without a panel nothing was shown, so nothing is reported.
    if (Hide()) AdsManager::Instance().AdFailedEvent(AdsManager::NoFillCode);
}

void PanelTempAds::AdsClosed() {
    if (Hide()) AdsManager::Instance().AdClosedEvent();
}
