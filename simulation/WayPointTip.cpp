#include "simulation/WayPointTip.h"

