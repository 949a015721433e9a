#include "simulation/WayPointCooking.h"

