#pragma once
#include "core/flow/PhaseBase.h"

// The phase that loads the current stage before play. Registered by QZRPhaseManager.
class PhaseReady : public PhaseBase {
protected:
    void OnEnter() override;
};
