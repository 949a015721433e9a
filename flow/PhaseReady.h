#pragma once
#include "flow/PhaseBase.h"

// The phase that loads the current stage before play. Registered by QZRPhaseManager; it has no
// hooks of its own yet, so entering it only activates its scene object.
class PhaseReady : public PhaseBase {};
