#include "simulation/WayPointRestPlace.h"

