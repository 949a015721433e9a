#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace engine {
namespace {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
};
TimeState s_time;

}  // namespace

void Time::Reset() {
    s_time = TimeState{};
    deltaTime_ = 0.0f;
}

void Time::BeginFrame(float step) {
    if (!(step >= 0.0f) || !std::isfinite(step)) step = 0.0f;
    s_time.unscaledDeltaTime = step;
    deltaTime_ = step * s_time.timeScale;
    s_time.unscaledTime += step;
    s_time.time += static_cast<double>(step) * s_time.timeScale;
    ++s_time.frameCount;
}

float Time::time() { return static_cast<float>(s_time.time); }
float Time::unscaledTime() { return static_cast<float>(s_time.unscaledTime); }
float Time::unscaledDeltaTime() { return s_time.unscaledDeltaTime; }
float Time::fixedDeltaTime() { return FrameStep; }
float Time::timeScale() { return s_time.timeScale; }
float Time::realtimeSinceStartup() { return static_cast<float>(s_time.unscaledTime); }
int Time::frameCount() { return s_time.frameCount; }
double Time::timeAsDouble() { return s_time.time; }
double Time::unscaledTimeAsDouble() { return s_time.unscaledTime; }
double Time::realtimeSinceStartupAsDouble() { return s_time.unscaledTime; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time: refused time scale " + std::to_string(scale) + "; it stays " +
                   std::to_string(s_time.timeScale));
        return;
    }
    s_time.timeScale = scale;
}

}  // namespace engine
