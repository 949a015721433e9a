#include "simulation/StageBackground.h"

