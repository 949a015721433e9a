/*
 * Turns a back press into a later close: Update stores the closing time in m_fOutTime, then closes
 * through DoOut once game time reaches it. Pressing again before then moves the closing time on.
 */
#include "ui/framework/UIPopupPanelOutFromBackButton.h"
#include "platform/engine/Ref.h"

#include "core/helpers/InputHelper.h"
#include "core/helpers/TimeHelper.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPopupPanelManager.h"

void UIPopupPanelOutFromBackButton::Start() { outPopupPanel = GetComponentInParent<UIPopupPanel>(); }

void UIPopupPanelOutFromBackButton::Update() {
    UIPopupPanel* panel = outPopupPanel.get();
    if (panel && !UIPopupPanelManager::IsActiveInputDefence() && InputHelper::IsPressedBackButton() && panel->IsFocus())
        m_fOutTime = TimeHelper::time() + delayTime;
    // Tested after the press in the same frame, so a delayTime of 0 closes at once.
    if (m_fOutTime > 0 && TimeHelper::time() >= m_fOutTime) DoOut();
}

void UIPopupPanelOutFromBackButton::DoOut() {
    if (UIPopupPanel* panel = outPopupPanel.get()) panel->Out(false, isFirstOut);
    for (const engine::Ref<UIPopupPanel>& sub : outSubPopupPanel)
        if (UIPopupPanel* p = sub.get()) p->Out(false, false);
    m_fOutTime = 0;
}
