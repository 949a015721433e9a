#include "simulation/WayPointOrdered.h"

