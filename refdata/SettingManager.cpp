/*
 * Three volumes and three switches are served from the preferences store through two pairs of
 * helpers, one for floats and one for bools kept as the ints 1 and 0. Each accessor hands its
 * helper a cache field and a key; a getter and its setter must name the same two, or a write would
 * not show in the next read.
 */
#include "refdata/SettingManager.h"

#include <string_view>

#include "platform/engine/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

float GetVolume(std::optional<float>& cache, std::string_view key) {
    if (!cache) {
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, 1.0f);
        cache = PlayerPrefs::GetFloat(key, 1.0f);
    }
    return *cache;
}

// An empty cache forces the store write, since nothing is known yet about the stored value.
void SetVolume(std::optional<float>& cache, std::string_view key, float value) {
    if (!cache || *cache != value) PlayerPrefs::SetFloat(key, value);
    cache = value;
}

bool GetSwitch(std::optional<bool>& cache, std::string_view key) {
    if (!cache) {
        if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 1);
        // Only a stored 1 reads as on; 0 or 2 gives off.
        cache = PlayerPrefs::GetInt(key, 1) == 1;
    }
    return *cache;
}

// The cache ends up filled, so a later GetSwitch does not touch the store.
void SetSwitch(std::optional<bool>& cache, std::string_view key, bool value) {
    if (!cache || *cache != value) PlayerPrefs::SetInt(key, value ? 1 : 0);
    cache = value;
}

}  // namespace

float SettingManager::SoundBGValue() { return GetVolume(soundBGValue, "SoundBGValue"); }
void SettingManager::SetSoundBGValue(float value) { SetVolume(soundBGValue, "SoundBGValue", value); }
float SettingManager::SoundFXValue() { return GetVolume(soundFXValue, "SoundFXValue"); }
void SettingManager::SetSoundFXValue(float value) { SetVolume(soundFXValue, "SoundFXValue", value); }
float SettingManager::SoundCatValue() { return GetVolume(soundCatValue, "SoundCatValue"); }
void SettingManager::SetSoundCatValue(float value) { SetVolume(soundCatValue, "SoundCatValue", value); }
bool SettingManager::IsPushOn() { return GetSwitch(isPushOn, "IsPushOn"); }
void SettingManager::SetIsPushOn(bool value) { SetSwitch(isPushOn, "IsPushOn", value); }
bool SettingManager::IsNightPushOn() { return GetSwitch(isNightPushOn, "IsNightPushOn"); }
void SettingManager::SetIsNightPushOn(bool value) { SetSwitch(isNightPushOn, "IsNightPushOn", value); }
bool SettingManager::IsADPushOn() { return GetSwitch(isADPushOn, "IsADPushOn"); }
void SettingManager::SetIsADPushOn(bool value) { SetSwitch(isADPushOn, "IsADPushOn", value); }
