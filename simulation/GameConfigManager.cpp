#include "simulation/GameConfigManager.h"

