#include "core/helpers/TimeHelper.h"

#include <cstdint>

#include "platform/engine/Time.h"

using engine::Time;

float TimeHelper::time() { return Time::time(); }
float TimeHelper::realtimeSinceStartup() { return Time::realtimeSinceStartup(); }
float TimeHelper::updateDeltaTime() { return Time::deltaTime(); }
float TimeHelper::fixedDeltaTime() { return Time::fixedDeltaTime(); }
float TimeHelper::updateFixedDeltaTime() { return Time::fixedDeltaTime() * Time::timeScale(); }
float TimeHelper::CheckDeltaTime() { return Time::timeScale() >= 1.0f ? Time::deltaTime() : Time::unscaledDeltaTime(); }
float TimeHelper::timeScale() { return Time::timeScale(); }
float TimeHelper::DurationTime(float _time) { return time() - _time; }

void TimeHelper::SlowTime(float scale, float minScale, float maxScale) {
    if (scale >= maxScale)
        Time::SetTimeScale(maxScale);
    else if (scale <= minScale)
        Time::SetTimeScale(minScale);
    else
        Time::SetTimeScale(scale);
}

void TimeHelper::NormalTime() { Time::SetTimeScale(m_NomalPlayScale); }

void TimeHelper::Pause() { Time::SetTimeScale(0.0f); }

void TimeHelper::Resume() {
    if (Time::timeScale() == 0.0f) Time::SetTimeScale(m_fTimeScale);
}

void TimeHelper::RestoreTimeScale(bool) {
    m_fTimeScale = m_NomalPlayScale;
    Time::SetTimeScale(m_NomalPlayScale);
}

void TimeHelper::Reset() { RestoreTimeScale(false); }

float TimeHelper::ConvertDaysToSeconds(int days) { return static_cast<float>(static_cast<int64_t>(days) * 86400); }
