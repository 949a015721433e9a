#include "ui/framework/UIPopupPanelOutFromBackButton.h"

#include "core/InputHelper.h"
#include "core/TimeHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/framework/UIPopupPanelManager.h"

WHISK_COMPONENT(UIPopupPanelOutFromBackButton, engine::Behaviour);

void UIPopupPanelOutFromBackButton::Start() { outPopupPanel = GetComponentInParent<UIPopupPanel>(); }

void UIPopupPanelOutFromBackButton::Update() {
    UIPopupPanel* panel = outPopupPanel.get();
    if (panel && !UIPopupPanelManager::IsActiveInputDefence() && InputHelper::IsPressedBackButton() && panel->IsFocus())
        m_fOutTime = TimeHelper::time() + delayTime;
    if (m_fOutTime > 0 && TimeHelper::time() >= m_fOutTime) DoOut();
}

void UIPopupPanelOutFromBackButton::DoOut() {
    if (UIPopupPanel* panel = outPopupPanel.get()) panel->Out(false, isFirstOut);
    for (const engine::Ref<UIPopupPanel>& sub : outSubPopupPanel)
        if (UIPopupPanel* p = sub.get()) p->Out(false, false);
    m_fOutTime = 0;
}
