#pragma once
#include "flow/PhaseManager.h"

// The game's phase manager, placed in the main scene: registers the four phases found in the
// loaded scenes, initialises and hides each, and enters Title.
class QZRPhaseManager : public PhaseManager {
protected:
    void InitPhase() override;
    void StartGame() override;
};
