#include "online/services/AdsManager.h"

#include "online/services/GDPRManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/AdSdk.h"

void AdsManager::Init() {
    if (m_isInit) return;
    m_isInit = true;
    sdk::AdSdk::SetConsent(GDPRManager::Instance().IsGDPRCountry());
    if (IsTargetADAgree()) SetAgeSegment();
    sdk::AdSdk::Init(APP_KEY);
}

bool AdsManager::IsTargetADAgree() const { return engine::PlayerPrefs::GetInt(playerprefs_targetADAgree, 0) == 1; }

void AdsManager::IsTargetADAgree(bool agree) {
    const bool changed = IsTargetADAgree() != agree;
    engine::PlayerPrefs::SetInt(playerprefs_targetADAgree, agree ? 1 : 0);
    if (!changed) return;
    if (!m_isInit)
        Init();
    else if (agree)
        SetAgeSegment();
}

void AdsManager::SetAgeSegment() { sdk::AdSdk::SetSegmentAge(GDPRManager::Instance().Is16Under() ? 17 : 15); }
