#pragma once
#include "flow/PhaseBase.h"

// The phase of the campfire screen between two stages. Registered by QZRPhaseManager; it has no
// hooks of its own yet, so entering it only activates its scene object.
class PhaseChangeStage : public PhaseBase {};
