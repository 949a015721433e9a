#include "simulation/WayPointServing.h"

