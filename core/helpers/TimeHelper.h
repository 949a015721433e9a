#pragma once

// The game's names for the engine clock and the global time scale.
class TimeHelper {
public:
    static inline float m_NomalPlayScale = 1.0f;
    // The scale Resume returns to; only RestoreTimeScale changes it.
    static inline float m_fTimeScale = 1.0f;

    static float time();
    static float realtimeSinceStartup();
    static float updateDeltaTime();
    static float fixedDeltaTime();
    static float updateFixedDeltaTime();
    // The scaled frame delta at a time scale of 1 or more, else the real frame time, so that
    // effects keep moving under slow motion and pause.
    static float CheckDeltaTime();
    static float timeScale();
    static float DurationTime(float _time);

    // The time scale clamped to [minScale, maxScale]; the saved scale stays.
    static void SlowTime(float scale, float minScale, float maxScale);
    static void NormalTime();
    static void Pause();
    // Only while paused (time scale exactly 0): back to the saved scale.
    static void Resume();
    static void RestoreTimeScale(bool isForce);
    static void Reset();

    // days x 86400, computed without overflow.
    static float ConvertDaysToSeconds(int days);
};
