#include "ui/screens/PanelBuilding.h"

#include "ui/framework/PrefabManager.h"

