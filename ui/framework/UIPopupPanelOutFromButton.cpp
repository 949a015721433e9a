/*
 * Closes a panel and its sub panels at a game time kept in m_fOutTime, which clicks and enabling
 * both write, so the later write replaces the earlier deadline.
 */
#include "ui/framework/UIPopupPanelOutFromButton.h"
#include "platform/engine/Ref.h"

#include "core/helpers/TimeHelper.h"
#include "platform/engine/GameObject.h"

void UIPopupPanelOutFromButton::Start() {
    if (outPopupPanel) return;
    outPopupPanel = GetComponentInParent<UIPopupPanel>();
    m_fOutTime = 0;
}

void UIPopupPanelOutFromButton::OnEnable() {
    if (bIsDelayAutoOut) m_fOutTime = TimeHelper::time() + delayAutoTime;
}

// With an automatic close due at 10, a click at 4 with delayTime 1 moves it to 5.
void UIPopupPanelOutFromButton::OnClick() { m_fOutTime = TimeHelper::time() + delayTime; }

void UIPopupPanelOutFromButton::Update() {
    if (m_fOutTime > 0 && TimeHelper::time() >= m_fOutTime) DoOut();
}

void UIPopupPanelOutFromButton::DoOut() {
    if (UIPopupPanel* panel = outPopupPanel.get()) panel->OutNow(false);
    for (const engine::Ref<UIPopupPanel>& sub : outSubPopupPanel)
        if (UIPopupPanel* p = sub.get()) p->OutNow(false);
    m_fOutTime = 0;
}
