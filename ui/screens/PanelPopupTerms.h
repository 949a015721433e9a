#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// The first-start consent popup. Its agree-to-all button agrees to the privacy policy and the
// privacy notice (both required to start) and to targeted advertising unless the player is
// under 16, stores the answers and the time of the next age question, and closes the popup.
class PanelPopupTerms : public UIPopupPanel {
public:
    engine::Ref<engine::GameObject> _buttonAllAgree;

    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields(),
                                 engine::F("_buttonAllAgree", &PanelPopupTerms::_buttonAllAgree));
    }

    void Awake() override;

protected:
    // Loads the working copies of the answers from the consent and advertisement managers.
    void OnIn(bool isFirstCall) override;

private:
    void OnClickAllAgree();
    void UpdateGDPRProperty();

    bool _isPrivacyPolicyAgree = false;
    bool _isPrivacyNoticeAgree = false;
    bool _isTargetADAgree = false;
    bool _is16Under = false;
};
