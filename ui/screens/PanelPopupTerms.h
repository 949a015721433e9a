#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// The first-start consent popup: the privacy policy and the privacy notice (both required to
// start), and two optional answers that exclude each other, targeted advertising and being
// under 16. Each item's document opens in the browser. Start (or agree-to-all) stores the
// answers and the time of the next age question and closes; the working copies are reloaded
// at every showing, so closing otherwise discards the changes.
class PanelPopupTerms : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _buttonEnableStart;
    engine::Ref<engine::GameObject> _buttonDisableStart;
    engine::Ref<engine::GameObject> _buttonAllAgree;
    engine::Ref<engine::GameObject> _objPPOn;
    engine::Ref<engine::GameObject> _buttonPP;
    engine::Ref<engine::GameObject> _buttonOpenPP;
    engine::Ref<engine::GameObject> _objPNOn;
    engine::Ref<engine::GameObject> _buttonPN;
    engine::Ref<engine::GameObject> _buttonOpenPN;
    engine::Ref<engine::GameObject> _objTargetADOn;
    engine::Ref<engine::GameObject> _buttonTargetAD;
    engine::Ref<engine::GameObject> _buttonOpenTargetAD;
    engine::Ref<engine::GameObject> _obj16UnderOn;
    engine::Ref<engine::GameObject> _button16Under;

    template <class P = PanelPopupTerms>
    static constexpr auto Fields() {
        return engine::FieldList(
            UIPopupPanel::Fields<P>(), engine::F("_buttonEnableStart", &P::_buttonEnableStart),
            engine::F("_buttonDisableStart", &P::_buttonDisableStart), engine::F("_buttonAllAgree", &P::_buttonAllAgree),
            engine::F("_objPPOn", &P::_objPPOn), engine::F("_buttonPP", &P::_buttonPP),
            engine::F("_buttonOpenPP", &P::_buttonOpenPP), engine::F("_objPNOn", &P::_objPNOn),
            engine::F("_buttonPN", &P::_buttonPN), engine::F("_buttonOpenPN", &P::_buttonOpenPN),
            engine::F("_objTargetADOn", &P::_objTargetADOn), engine::F("_buttonTargetAD", &P::_buttonTargetAD),
            engine::F("_buttonOpenTargetAD", &P::_buttonOpenTargetAD), engine::F("_obj16UnderOn", &P::_obj16UnderOn),
            engine::F("_button16Under", &P::_button16Under));
    }

    void Awake() override;
    void OnClickFunction(engine::GameObject* button);

protected:
    // Loads the working copies of the answers from the consent and advertisement managers.
    void OnIn(bool isFirstCall) override;

private:
    void UpdateStartButton();
    void UpdateMarks();
    void UpdateGDPRProperty();

    bool _isPrivacyPolicyAgree = false;
    bool _isPrivacyNoticeAgree = false;
    bool _isTargetADAgree = false;
    bool _is16Under = false;
};
