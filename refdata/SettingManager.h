#pragma once
#include <optional>

#include "core/singletons/Singleton.h"

// The user's sound volumes and notification switches, kept in the preferences store and
// cached for the rest of the run. Reached through Singleton<SettingManager>::Instance().
//
// A read answers the cache; on the first read a key the store lacks gets its default written
// (volumes 1, switches on), and the stored value is cached. A write stores the value unless the
// cache already holds the same one, and caches it; it never compares with the store.
class SettingManager : public Singleton<SettingManager> {
public:
    float SoundBGValue();
    void SetSoundBGValue(float value);
    float SoundFXValue();
    void SetSoundFXValue(float value);
    float SoundCatValue();
    void SetSoundCatValue(float value);
    bool IsPushOn();
    void SetIsPushOn(bool value);
    bool IsNightPushOn();
    void SetIsNightPushOn(bool value);
    bool IsADPushOn();
    void SetIsADPushOn(bool value);

private:
    std::optional<float> soundBGValue;
    std::optional<float> soundFXValue;
    std::optional<float> soundCatValue;
    std::optional<bool> isPushOn;
    std::optional<bool> isNightPushOn;
    std::optional<bool> isADPushOn;
};
