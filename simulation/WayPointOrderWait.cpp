#include "simulation/WayPointOrderWait.h"

