#pragma once
#include "flow/PhaseBase.h"

// The campfire screen between two stages: the campfire popup with its own sound while the
// phase volume of the other game sounds is down; the volume comes back when the phase is left.
class PhaseChangeStage : public PhaseBase {
protected:
    void OnEnter() override;
    void OnLeave() override;
};
