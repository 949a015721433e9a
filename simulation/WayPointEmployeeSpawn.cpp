#include "simulation/WayPointEmployeeSpawn.h"

