#include "simulation/WayPointGuestEnter.h"

