#pragma once
#include "core/singletons/MonoBehaviourObject.h"

// A stopwatch on real time (unaffected by the time scale) that can be paused.
class IgnoreTimeScaleTimer : public MonoBehaviourObject {
public:
    float m_fStartTime = 0;      // real time of the start; 0 when not running
    float m_fLastPauseTime = 0;  // real time of the pause; 0 when not paused

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return m_fStartTime > 0; }
    // Real seconds since the start, pauses excluded once resumed; 0 when not running.
    float time() const;
};
