/*
 * Passes vibration requests to the Android vibrator service through Java calls. The constructor
 * looks the service up once, and the other methods test whether m_androidJavaObject holds it. Java
 * exceptions are caught in each method and logged, so callers are not told of a failure.
 */
#include "online/services/Vibrator.h"

#include <string>

#include "platform/engine/Log.h"

namespace {

// The engine's short default vibration of a handheld device.
void DefaultHandheldVibration() { engine::Log::Info("vibration: default"); }

}  // namespace

Vibrator::Vibrator() {
    try {
        const android::JavaValue service =
            android::AndroidJavaObject::CurrentActivity().Call("getSystemService", {std::string("vibrator")});
        // An answer that is not a Java object leaves the member empty, the same state as after an
        // exception.
        if (const auto* ref = std::get_if<android::JavaObjectRef>(&service)) m_androidJavaObject.emplace(*ref);
    } catch (const android::AndroidJavaException& e) {
        engine::Log::Error(std::string("vibration: no vibrator service: ") + e.what());
    }
}

void Vibrator::Vibrate(int64_t timeMS) {
    if (!m_androidJavaObject) {
        DefaultHandheldVibration();
        return;
    }
    try {
        m_androidJavaObject->Call("vibrate", {timeMS});
    } catch (const android::AndroidJavaException& e) {
        engine::Log::Error(std::string("vibration: ") + e.what());
    }
}

void Vibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (!m_androidJavaObject) {
        DefaultHandheldVibration();
        return;
    }
    std::string patternText;
    // Joins the steps with commas: {0, 200, 100} becomes "0,200,100", and an empty pattern gives
    // an empty text.
    for (int64_t step : pattern) patternText += (patternText.empty() ? "" : ",") + std::to_string(step);
    try {
        m_androidJavaObject->Call("vibrate", {patternText, static_cast<int64_t>(repeat)});
    } catch (const android::AndroidJavaException& e) {
        engine::Log::Error(std::string("vibration: ") + e.what());
    }
}

void Vibrator::Cancel() {
    if (!m_androidJavaObject) return;
    try {
        m_androidJavaObject->Call("cancel");
    } catch (const android::AndroidJavaException& e) {
        engine::Log::Error(std::string("vibration: ") + e.what());
    }
}
