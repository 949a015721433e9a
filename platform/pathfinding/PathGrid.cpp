#include "platform/pathfinding/PathGrid.h"

