/*
 * Both handlers call only Utility::OnAppQuit; neither closes the popup to go back to a screen
 * beneath it.
 */
#include "ui/screens/PanelPopupWithdrawConfirm.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"

void PanelPopupWithdrawConfirm::Awake() {
    GameObjectUtility::SafeSetClickEvent(btnConfirm.get(), {this, [](engine::GameObject*) { Utility::OnAppQuit(); }});
}

void PanelPopupWithdrawConfirm::OnBackButton() { Utility::OnAppQuit(); }
