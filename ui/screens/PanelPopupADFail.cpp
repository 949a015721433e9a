/*
 * Gives both buttons one handler, which runs the stored callback and then closes.
 */
#include "ui/screens/PanelPopupADFail.h"

#include "core/helpers/GameObjectUtility.h"

void PanelPopupADFail::Awake() {
    for (const auto& button : {_buttonClose, _buttonOK})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
}

void PanelPopupADFail::OnClickFunction(engine::GameObject* button) {
    if (button != _buttonClose.get() && button != _buttonOK.get()) return;
    // The member is emptied before the call, so a new callback set meanwhile survives.
    if (std::function<void()> callback = std::exchange(_callback, nullptr)) callback();
    OutNow(false);
}
