#include "simulation/WayPointCookingDropoff.h"

