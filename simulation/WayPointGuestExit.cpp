#include "simulation/WayPointGuestExit.h"

