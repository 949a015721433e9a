/*
 * Loads the switch on awakening, saves it on each change and checks it before using the Vibrator.
 */
#include "online/services/VibrationManager.h"

#include "platform/engine/PlayerPrefs.h"

void VibrationManager::OnAwake() {
    m_vibrator = std::make_unique<Vibrator>();
    // A player who has not chosen yet gets the default 1, so vibration starts on.
    m_isOn = engine::PlayerPrefs::GetInt(VIBRATION_ONOFF, 1) == 1;
}

void VibrationManager::IsOn(bool on) {
    m_isOn = on;
    engine::PlayerPrefs::SetInt(VIBRATION_ONOFF, on ? 1 : 0);
}

void VibrationManager::Vibrate(int64_t timeMS) {
    if (Usable()) m_vibrator->Vibrate(timeMS);
}

void VibrationManager::Stop() {
    if (Usable()) m_vibrator->Cancel();
}

void VibrationManager::Revibrate(int64_t timeMS) {
    if (!Usable()) return;
    // Cancelled first, so the new length replaces what is left of a running vibration.
    m_vibrator->Cancel();
    m_vibrator->Vibrate(timeMS);
}
