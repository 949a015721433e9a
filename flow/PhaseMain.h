#pragma once
#include "flow/PhaseBase.h"

// The phase of play. Registered by QZRPhaseManager; it has no
// hooks of its own yet, so entering it only activates its scene object.
class PhaseMain : public PhaseBase {};
