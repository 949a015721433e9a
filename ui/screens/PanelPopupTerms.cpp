#include "ui/screens/PanelPopupTerms.h"
#include "platform/engine/Ref.h"

#include "online/services/AdsManager.h"
#include "online/services/GDPRManager.h"
#include "platform/widgets/EventListener.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/CheckAgeAgainTime.h"

void PanelPopupTerms::Awake() {
    if (auto* listener = widgets::EventListener::Get(_buttonAllAgree.get()))
        listener->onClick = {this, [this](engine::GameObject*) { OnClickAllAgree(); }};
}

void PanelPopupTerms::OnIn(bool) {
    GDPRManager& gdpr = GDPRManager::Instance();
    _isPrivacyPolicyAgree = gdpr.IsPrivacyPolicyAgree();
    _isPrivacyNoticeAgree = gdpr.IsPrivacyNoticeAgree();
    _isTargetADAgree = AdsManager::Instance().IsTargetADAgree();
    _is16Under = gdpr.Is16Under();
}

void PanelPopupTerms::OnClickAllAgree() {
    _isPrivacyPolicyAgree = true;
    _isPrivacyNoticeAgree = true;
    _isTargetADAgree = !_is16Under;
    UpdateGDPRProperty();
    OutNow(false);
}

void PanelPopupTerms::UpdateGDPRProperty() {
    GDPRManager& gdpr = GDPRManager::Instance();
    gdpr.IsPrivacyPolicyAgree(_isPrivacyPolicyAgree);
    gdpr.IsPrivacyNoticeAgree(_isPrivacyNoticeAgree);
    AdsManager::Instance().IsTargetADAgree(_isTargetADAgree);
    gdpr.Is16Under(_is16Under);
    CheckAgeAgainTime::StoreNext();
}
