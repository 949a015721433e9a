#pragma once
#include <cstdint>

#include "flow/PhaseBase.h"

// The phase of play: the screen kept awake, the random generator seeded from the clock, the
// tutorial step loaded, camera gestures on, the building panel and the main screen shown (or
// first the new-stage invitation after a stage change, "NewStage" = 1).
class PhaseMain : public PhaseBase {
public:
    static constexpr const char* NewStageKey = "NewStage";

    void Update() override;
    // Shows the main screen.
    void PlayMain();
    int32_t newStage() const { return m_newStage; }

protected:
    void OnEnter() override;
    void OnLeave() override;

private:
    int32_t m_newStage = 0;
};
