/*
 * Measures elapsed real time from a start that Play sets; a start of zero means stopped, and time
 * then reads 0.
 */
#include "core/IgnoreTimeScaleTimer.h"

#include "core/TimeHelper.h"
#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(IgnoreTimeScaleTimer, engine::Behaviour);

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
    // Moves the start by the pause's length: start 10, pause 15, resume 18 gives start 13 and a
    // time of 5.
    if (m_fLastPauseTime > 0) m_fStartTime += TimeHelper::realtimeSinceStartup() - m_fLastPauseTime;
}

float IgnoreTimeScaleTimer::time() const {
    return m_fStartTime > 0 ? TimeHelper::realtimeSinceStartup() - m_fStartTime : 0.0f;
}
