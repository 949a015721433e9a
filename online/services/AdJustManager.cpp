#include "online/services/AdJustManager.h"

#include "online/services/AccountManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AttributionSdk.h"

void AdJustManager::Awake() { sdk::AttributionSdk::Start(AppToken); }

void AdJustManager::TutorialComplete() {
    if (!sdk::AttributionSdk::IsEnabled()) return;
    if (engine::PlayerPrefs::HasKey(playerprefs_TutorialComplete)) return;
    sdk::AttributionSdk::TrackEvent(Tutorial_Completed);
    engine::PlayerPrefs::SetInt(playerprefs_TutorialComplete, 0);
}

void AdJustManager::AdButtonClick() {
    if (sdk::AttributionSdk::IsEnabled()) sdk::AttributionSdk::TrackEvent(Ad_Button_Click);
}

void AdJustManager::Login() {
    const int64_t pid = AccountManager::Instance().PID();
    if (pid == m_savePID) return;
    m_savePID = pid;
    if (sdk::AttributionSdk::IsEnabled()) sdk::AttributionSdk::TrackEvent(Login_Event);
}
