#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// The periodic age question for a player who declared being under 16. Each answer has a
// selected and an unselected look; OK stores the answer and the time of the next question
// and closes; Close only closes, so the question comes again at the next start.
class PanelPopupAgeConfirmation : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> button16UnderOn;
    engine::Ref<engine::GameObject> button16UnderOff;
    engine::Ref<engine::GameObject> button17OverOn;
    engine::Ref<engine::GameObject> button17OverOff;
    engine::Ref<engine::GameObject> buttonOK;
    engine::Ref<engine::GameObject> buttonClose;

    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields(),
                                 engine::F("button16UnderOn", &PanelPopupAgeConfirmation::button16UnderOn),
                                 engine::F("button16UnderOff", &PanelPopupAgeConfirmation::button16UnderOff),
                                 engine::F("button17OverOn", &PanelPopupAgeConfirmation::button17OverOn),
                                 engine::F("button17OverOff", &PanelPopupAgeConfirmation::button17OverOff),
                                 engine::F("buttonOK", &PanelPopupAgeConfirmation::buttonOK),
                                 engine::F("buttonClose", &PanelPopupAgeConfirmation::buttonClose));
    }

    void Awake() override;

protected:
    void OnIn(bool isFirstCall) override;

private:
    void OnClickFunction(engine::GameObject* button);
    void UpdateAgeButton();

    bool is16Under = false;
};
