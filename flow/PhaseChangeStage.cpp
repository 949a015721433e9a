#include "flow/PhaseChangeStage.h"

