#include "core/helpers/IgnoreTimeScaleTimer.h"

#include "core/helpers/TimeHelper.h"

void IgnoreTimeScaleTimer::Play() {
    m_fStartTime = TimeHelper::realtimeSinceStartup();
    m_fLastPauseTime = 0;
}

void IgnoreTimeScaleTimer::Stop() {
    m_fStartTime = 0;
    m_fLastPauseTime = 0;
}

void IgnoreTimeScaleTimer::Pause() { m_fLastPauseTime = TimeHelper::realtimeSinceStartup(); }

void IgnoreTimeScaleTimer::Resume() {
    if (m_fLastPauseTime <= 0) return;
    m_fStartTime += TimeHelper::realtimeSinceStartup() - m_fLastPauseTime;
    m_fLastPauseTime = 0;  // a second Resume must not move the start again
}

float IgnoreTimeScaleTimer::time() const {
    return m_fStartTime > 0 ? TimeHelper::realtimeSinceStartup() - m_fStartTime : 0.0f;
}
