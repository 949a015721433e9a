#pragma once
#include "platform/engine/FieldsFwd.h"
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

    template <class Self = PanelPopupAgeConfirmation>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(),
                                 engine::F("button16UnderOn", &Self::button16UnderOn),
                                 engine::F("button16UnderOff", &Self::button16UnderOff),
                                 engine::F("button17OverOn", &Self::button17OverOn),
                                 engine::F("button17OverOff", &Self::button17OverOff),
                                 engine::F("buttonOK", &Self::buttonOK),
                                 engine::F("buttonClose", &Self::buttonClose));
    }

    void Awake() override;

protected:
    void OnIn(bool isFirstCall) override;

private:
    void OnClickFunction(engine::GameObject* button);
    void UpdateAgeButton();

    bool is16Under = false;
};
