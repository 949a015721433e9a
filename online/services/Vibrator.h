#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/android/AndroidJavaObject.h"

// The device's "vibrator" system service, asked of the current activity when made; without it
// a vibration is the engine's short default one and a cancel does nothing.
class Vibrator {
public:
    Vibrator();
    void Vibrate(int64_t timeMS);
    void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    void Cancel();
    bool hasService() const { return m_androidJavaObject.has_value(); }

private:
    std::optional<android::AndroidJavaObject> m_androidJavaObject;
};
