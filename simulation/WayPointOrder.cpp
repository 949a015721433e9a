#include "simulation/WayPointOrder.h"

