#include "online/services/AdJustManager.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/AttributionSdk.h"

WHISK_COMPONENT(AdJustManager, engine::Behaviour);

void AdJustManager::Awake() { sdk::AttributionSdk::Start(AppToken); }

void AdJustManager::TutorialComplete() {
    if (!sdk::AttributionSdk::IsEnabled()) return;
    if (engine::PlayerPrefs::HasKey(playerprefs_TutorialComplete)) return;
    sdk::AttributionSdk::TrackEvent(Tutorial_Completed);
    engine::PlayerPrefs::SetInt(playerprefs_TutorialComplete, 0);
}
