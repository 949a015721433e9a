#pragma once
#include <functional>

// The phase changes the stage screens start. The phases sit above the screens, so the phase
// manager installs these at start; unset, a screen's request does nothing.
struct StagePhases {
    // To the stage-change phase (every panel closes).
    static inline std::function<void()> changeStage;
    // To the ready phase, which loads the stage stored in "StageIndex" (every panel closes).
    static inline std::function<void()> ready;

    static void ChangeStage() {
        if (changeStage) changeStage();
    }
    static void Ready() {
        if (ready) ready();
    }
};
