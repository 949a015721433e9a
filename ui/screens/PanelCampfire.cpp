#include "ui/screens/PanelCampfire.h"

#include "simulation/ActBehaviorManager.h"
#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"

void PanelCampfire::OnUpdate() {
    Stage* stage = Stage::Instance_noneCreate();
    if (stage && stage->ActBehaviorManager()) stage->ActBehaviorManager()->Playing = false;
}
