#include "simulation/BuildingMenu.h"

