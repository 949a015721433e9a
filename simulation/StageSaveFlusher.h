#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"

// Writes the running stage's marked save at the end of the frame: several changes in one
// frame give one write. When a minimum wall-clock spacing is set (the runner sets 100 ms while
// fast-forwarding), a marked save waits until that much wall time has passed since the last
// write; a pause and the quit always write. See docs/stage.md.
class StageSaveFlusher : public engine::Behaviour {
public:
    // Steps after every other behaviour, so the frame's last change is in the write.
    static constexpr int UpdateOrder = 1000000;

    // Seconds of wall time between writes (0: every frame end) and the wall clock that
    // measures them; both installed by the runner, never read by the game's own clocks.
    static inline double minWallSecondsBetweenWrites = 0;
    static inline std::function<double()> wallSeconds;

    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Flush();

    double _lastWrite = -1e300;
};
