/*
 * Edits a local copy of the age answer and writes it to GDPRManager only on OK. Each opening
 * reloads the copy, so a choice abandoned with Close is dropped.
 */
#include "ui/screens/PanelPopupAgeConfirmation.h"
#include "platform/engine/Ref.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/services/GDPRManager.h"
#include "platform/widgets/EventListener.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/CheckAgeAgainTime.h"

void PanelPopupAgeConfirmation::Awake() {
    for (const auto& button :
         {button16UnderOn, button16UnderOff, button17OverOn, button17OverOff, buttonOK, buttonClose})
        if (auto* listener = widgets::EventListener::Get(button.get()))
            listener->onClick = {this, [this](engine::GameObject* clicked) { OnClickFunction(clicked); }};
}

void PanelPopupAgeConfirmation::OnIn(bool) {
    is16Under = GDPRManager::Instance().Is16Under();
    UpdateAgeButton();
}

void PanelPopupAgeConfirmation::UpdateAgeButton() {
    // One look of each pair is active at a time: with is16Under true, button16UnderOn and
    // button17OverOff show and the other two are hidden.
    GameObjectUtility::SafeSetActive(button16UnderOn, is16Under);
    GameObjectUtility::SafeSetActive(button16UnderOff, !is16Under);
    GameObjectUtility::SafeSetActive(button17OverOn, !is16Under);
    GameObjectUtility::SafeSetActive(button17OverOff, is16Under);
}

void PanelPopupAgeConfirmation::OnClickFunction(engine::GameObject* button) {
    if (button == buttonClose.get()) {
        OutNow(false);
    } else if (button == buttonOK.get()) {
        CheckAgeAgainTime::StoreNext();
        GDPRManager::Instance().Is16Under(is16Under);
        OutNow(false);
    } else if (button == button16UnderOff.get()) {
        // Only the unselected looks change the answer; a tap on a selected look matches no branch
        // and does nothing.
        is16Under = true;
        UpdateAgeButton();
    } else if (button == button17OverOff.get()) {
        is16Under = false;
        UpdateAgeButton();
    }
}
