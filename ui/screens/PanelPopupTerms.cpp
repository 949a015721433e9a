/*
 * Lets the player edit working copies of four consent answers and writes them back only on start
 * or agree-to-all. OnIn loads the copies from the two managers, each toggle changes them and
 * redraws the marks, and UpdateGDPRProperty stores them just before the popup closes.
 */
#include "ui/screens/PanelPopupTerms.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/services/AdsManager.h"
#include "online/services/GDPRManager.h"
#include "ui/screens/CheckAgeAgainTime.h"
#include "ui/screens/WebLink.h"

void PanelPopupTerms::Awake() {
    // _buttonDisableStart is not in this list, so a tap on it reaches no handler here.
    for (const auto& button : {_buttonEnableStart, _buttonAllAgree, _buttonPP, _buttonPN, _buttonOpenPP, _buttonOpenPN,
                               _buttonOpenTargetAD, _buttonTargetAD, _button16Under})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject* go) { OnClickFunction(go); }});
}

void PanelPopupTerms::OnIn(bool) {
    GDPRManager& gdpr = GDPRManager::Instance();
    _isPrivacyPolicyAgree = gdpr.IsPrivacyPolicyAgree();
    _isPrivacyNoticeAgree = gdpr.IsPrivacyNoticeAgree();
    _isTargetADAgree = AdsManager::Instance().IsTargetADAgree();
    _is16Under = gdpr.Is16Under();
    UpdateMarks();
    const std::optional<std::string> targetAD = gdpr.GetTargetADHtml();
    // The targeted advertising document can be absent or empty, and then its open button is
    // hidden.
    GameObjectUtility::SafeSetActive(_buttonOpenTargetAD, targetAD && !targetAD->empty());
    UpdateStartButton();
}

void PanelPopupTerms::UpdateMarks() {
    GameObjectUtility::SafeSetActive(_objPPOn, _isPrivacyPolicyAgree);
    GameObjectUtility::SafeSetActive(_objPNOn, _isPrivacyNoticeAgree);
    GameObjectUtility::SafeSetActive(_objTargetADOn, _isTargetADAgree);
    GameObjectUtility::SafeSetActive(_obj16UnderOn, _is16Under);
}

void PanelPopupTerms::UpdateStartButton() {
    // The two optional answers play no part, which is why their toggles below redraw the marks
    // without updating the start button.
    const bool canStart = _isPrivacyPolicyAgree && _isPrivacyNoticeAgree;
    GameObjectUtility::SafeSetActive(_buttonEnableStart, canStart);
    GameObjectUtility::SafeSetActive(_buttonDisableStart, !canStart);
}

void PanelPopupTerms::OnClickFunction(engine::GameObject* button) {
    GDPRManager& gdpr = GDPRManager::Instance();
    // The required answers are not tested again here, since UpdateStartButton keeps this button
    // active only while both are given.
    if (button == _buttonEnableStart.get()) {
        UpdateGDPRProperty();
        OutNow(false);
    } else if (button == _buttonAllAgree.get()) {
        _isPrivacyPolicyAgree = true;
        _isPrivacyNoticeAgree = true;
        // Agree-to-all respects the age answer: with under 16 marked, targeted advertising is
        // stored as false, otherwise as true.
        _isTargetADAgree = !_is16Under;
        UpdateGDPRProperty();
        OutNow(false);
    } else if (button == _buttonPP.get()) {
        _isPrivacyPolicyAgree = !_isPrivacyPolicyAgree;
        UpdateMarks();
        UpdateStartButton();
    } else if (button == _buttonPN.get()) {
        _isPrivacyNoticeAgree = !_isPrivacyNoticeAgree;
        UpdateMarks();
        UpdateStartButton();
    } else if (button == _buttonTargetAD.get()) {
        _isTargetADAgree = !_isTargetADAgree;
        // Only switching one of the pair on clears the other, so both can be off but a tap never
        // leaves both on.
        if (_isTargetADAgree) _is16Under = false;
        UpdateMarks();
    } else if (button == _button16Under.get()) {
        _is16Under = !_is16Under;
        if (_is16Under) _isTargetADAgree = false;
        UpdateMarks();
    } else if (button == _buttonOpenPP.get()) {
        WebLink::OpenConfigured(gdpr.GetPPHtml());
    } else if (button == _buttonOpenPN.get()) {
        // The same button opens the privacy notice in a GDPR country and the terms of service
        // elsewhere.
        WebLink::OpenConfigured(gdpr.IsGDPRCountry() ? gdpr.GetPNHtml() : gdpr.GetTOSHtml());
    } else if (button == _buttonOpenTargetAD.get()) {
        WebLink::OpenConfigured(gdpr.GetTargetADHtml().value_or(std::string()));
    }
}

// Calls with an argument store the answer, while the overloads without one, used in OnIn, read it.
// The next age question is scheduled on this path only, so leaving the popup another way does not
// move it.
void PanelPopupTerms::UpdateGDPRProperty() {
    GDPRManager& gdpr = GDPRManager::Instance();
    gdpr.IsPrivacyPolicyAgree(_isPrivacyPolicyAgree);
    gdpr.IsPrivacyNoticeAgree(_isPrivacyNoticeAgree);
    AdsManager::Instance().IsTargetADAgree(_isTargetADAgree);
    gdpr.Is16Under(_is16Under);
    CheckAgeAgainTime::StoreNext();
}
