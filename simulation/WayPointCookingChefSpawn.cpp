#include "simulation/WayPointCookingChefSpawn.h"

