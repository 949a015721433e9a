/*
 * Runs a copy of the stored callback, so the callback may replace itself.
 */
#include "ui/framework/PanelPopupDisplay.h"

void PanelPopupDisplay::SetActive(bool state) {
    UIPopupPanel::SetActive(state);
    if (state) m_actionEventAfterOut = nullptr;
}

void PanelPopupDisplay::ExecuteAfterOut() {
    if (auto action = m_actionEventAfterOut) action();
}
