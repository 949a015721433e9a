#include "flow/PhaseMain.h"

