#include "ui/screens/PanelCampfire.h"

#include "platform/engine/TypeRegistry.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"

WHISK_PANEL(PanelCampfire, UIPopupPanel);

void PanelCampfire::OnUpdate() {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->Playing = false;
}
