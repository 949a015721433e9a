#include "ui/screens/PanelBuilding.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/framework/PrefabManager.h"

WHISK_PANEL(PanelBuilding, UIPopupPanel);
