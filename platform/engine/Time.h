#pragma once

namespace engine {

// Frame time. The frame loop calls BeginFrame(step) first in every frame: the unscaled
// delta is step, the game delta is step x timeScale. Times are kept in double (the
// ...AsDouble accessors) so long fast-forward runs keep their precision; the float
// accessors are for game formulas. Reset at World start: everything 0, time scale 1.
class Time {
public:
    // The frame loop's fixed step of game time.
    static constexpr float FrameStep = 1.0f / 60.0f;

    static void Reset();
    static void BeginFrame(float step);

    static float time();
    static float unscaledTime();
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    // A negative or non-finite scale is refused with a log error.
    static void SetTimeScale(float scale);
    // Unscaled time since the World started: the sum of the frame steps, the same in
    // headless and paced runs.
    static float realtimeSinceStartup();
    // Frames begun since the World started (1 during the first frame).
    static int frameCount();

    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();

private:
    // Kept in the class, apart from the other times, so that the most read of them is read in
    // place instead of through a call.
    static inline float deltaTime_ = 0.0f;
};

}  // namespace engine
