#include "simulation/WayPointGuestMove.h"

