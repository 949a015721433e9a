#include "flow/PhaseReady.h"

