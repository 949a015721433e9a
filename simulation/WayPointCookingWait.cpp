#include "simulation/WayPointCookingWait.h"

