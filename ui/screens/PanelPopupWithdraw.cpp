/*
 * Guards account deletion with a confirmation word. OnIn resets the buttons and fills in the word,
 * OnSubmit compares the field with it and swaps the delete buttons, and a click on the enabled one
 * deletes, closes this popup and opens the next.
 */
#include "ui/screens/PanelPopupWithdraw.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelPopupWithdrawConfirm.h"

namespace {
// Localized at each call, so OnIn and OnSubmit both follow the language in use at that moment.
std::string ConfirmationWord() { return LocalizeUtility::Localize("Common_Confirm"); }
}  // namespace

void PanelPopupWithdraw::Awake() {
    if (widgets::InputField* field = input.get())
        field->onSubmit = {engine::OwnedFunction<void()>(this, [this] { OnSubmit(); })};
    GameObjectUtility::SafeSetClickEvent(btnClose.get(), {this, [this](engine::GameObject*) { OutNow(false); }});
    GameObjectUtility::SafeSetClickEvent(btnEnableDelete.get(), {this, [this](engine::GameObject*) {
                                             // The deletion comes first, so the popup opened below
                                             // appears after the data has been deleted and does
                                             // not ask for permission.
                                             DeleteAccount();
                                             OutNow(false);
                                             if (auto* confirm = PrefabManager::Instance().Get<PanelPopupWithdrawConfirm>())
                                                 UIPopupPanelManager::PlayPopup(confirm, false, UIPopupLevel::Bottom, true);
                                         }});
}

void PanelPopupWithdraw::OnIn(bool) {
    GameObjectUtility::SafeSetActive(btnDisableDelete, true);
    // Deletion starts disabled at every showing, even after a match in an earlier one.
    GameObjectUtility::SafeSetActive(btnEnableDelete, false);
    GameObjectUtility::SafeSetActive(objGuest, false);
    if (widgets::InputField* field = input.get()) field->SetValue(ConfirmationWord());
}

void PanelPopupWithdraw::OnSubmit() {
    // The match is exact, so a difference in case or an extra space fails; a missing field also
    // counts as no match.
    const bool matches = input && input->value() == ConfirmationWord();
    GameObjectUtility::SafeSetActive(btnEnableDelete, matches);
    GameObjectUtility::SafeSetActive(btnDisableDelete, !matches);
}

void PanelPopupWithdraw::DeleteAccount() { Utility::DeleteAll(); }

void PanelPopupWithdraw::OnBackButton() { OutNow(false); }
