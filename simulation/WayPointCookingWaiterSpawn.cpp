#include "simulation/WayPointCookingWaiterSpawn.h"

