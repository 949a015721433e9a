#include "simulation/WayPointCookingMasterSpawn.h"

