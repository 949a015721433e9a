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

    // Read many times a frame, so read in place.
    static float time() { return static_cast<float>(s_state.time); }
    static float unscaledTime() { return static_cast<float>(s_state.unscaledTime); }
    static float deltaTime() { return s_state.deltaTime; }
    static float unscaledDeltaTime() { return s_state.unscaledDeltaTime; }
    static float fixedDeltaTime() { return FrameStep; }
    static float timeScale() { return s_state.timeScale; }
    // A negative or non-finite scale is refused with a log error.
    static void SetTimeScale(float scale);
    // Unscaled time since the World started: the sum of the frame steps, the same in
    // headless and paced runs.
    static float realtimeSinceStartup() { return static_cast<float>(s_state.unscaledTime); }
    // Frames begun since the World started (1 during the first frame).
    static int frameCount() { return s_state.frameCount; }

    static double timeAsDouble() { return s_state.time; }
    static double unscaledTimeAsDouble() { return s_state.unscaledTime; }
    static double realtimeSinceStartupAsDouble() { return s_state.unscaledTime; }

private:
    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        int frameCount = 0;
    };
    static State s_state;
};

inline Time::State Time::s_state;

}  // namespace engine
