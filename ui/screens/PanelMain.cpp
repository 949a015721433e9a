#include "ui/screens/PanelMain.h"

#include "simulation/Stage.h"
#include "ui/framework/PrefabManager.h"

void PanelMain::Refresh(bool /*isCashUpdate*/) {
    Stage* stage = Stage::Instance_noneCreate();
    if (widgets::Label* label = m_labelCoin.get(); label && stage) label->text = stage->CurrentCoin().ToUnitString();
}

void PanelMain::OnIn(bool) { Refresh(true); }
