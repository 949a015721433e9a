/*
 * Advances the shared frame clocks by one step at a time; a new time scale counts from the next
 * BeginFrame, as sums already made are not rescaled.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

void Time::Reset() { s_state = State{}; }

void Time::BeginFrame(float step) {
    // NaN fails the comparison too. The frame still counts, with zero time.
    if (!(step >= 0.0f) || !std::isfinite(step)) step = 0.0f;
    s_state.unscaledDeltaTime = step;
    s_state.deltaTime = step * s_state.timeScale;
    s_state.unscaledTime += step;
    s_state.time += static_cast<double>(step) * s_state.timeScale;
    ++s_state.frameCount;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time: refused time scale " + std::to_string(scale) + "; it stays " +
                   std::to_string(s_state.timeScale));
        return;
    }
    s_state.timeScale = scale;
}

}  // namespace engine
