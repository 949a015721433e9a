#include "simulation/WayPointCookingPickup.h"

