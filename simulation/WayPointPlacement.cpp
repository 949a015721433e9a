#include "simulation/WayPointPlacement.h"

