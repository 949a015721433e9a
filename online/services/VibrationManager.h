/*
 * Puts the player's switch in front of the Vibrator and offers three fixed strengths that differ
 * only in length: 300, 600 and 900 ms.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "core/singletons/MonoSingleton.h"
#include "online/services/Vibrator.h"

// Vibration with an on/off switch kept in the preferences; off, nothing reaches the device.
class VibrationManager : public MonoSingleton<VibrationManager> {
public:
    static constexpr const char* VIBRATION_ONOFF = "PlayerPrefs_Vibration_OnOff";

    bool IsOn() const { return m_isOn; }
    void IsOn(bool on);

    void Vibrate(int64_t timeMS);
    void Stop();
    void Revibrate(int64_t timeMS);
    void PlayVibrateLight() { Vibrate(300); }
    void PlayVibrateMedium() { Vibrate(600); }
    void PlayVibrateHeavy() { Vibrate(900); }

protected:
    void OnAwake() override;

private:
    // Both tests are needed: m_vibrator is empty until OnAwake makes it, while m_isOn already
    // starts as true.
    bool Usable() const { return m_isOn && m_vibrator; }

    bool m_isOn = true;
    std::unique_ptr<Vibrator> m_vibrator;
};
