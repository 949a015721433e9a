#pragma once
#include "core/numbers/BigDecimal.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/Label.h"


// The instant reward button: at intervals it slides in from the screen's edge offering coins
// (a few minutes of income) or, by chance, gems for watching an advertisement, and slides away
// when its open time has run out or the offer was taken.
class BtnAdReward : public engine::Behaviour {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    enum class RewardType : int { eCoin = 0, eCash = 1 };
    static constexpr float ShownX = 162;
    static constexpr float HiddenX = -500;
    static constexpr float SlideSpeed = 5000;

    RewardType type = RewardType::eCoin;
    BigDecimal value;
    float InstantRewardIntervalTimeSec = 0;
    float InstantRewardOpenTimeSec = 0;
    float InstantRewardGemRatio = 0;
    float InstantRewardGemAmount = 0;
    float InstantRewardCoinMultiple = 0;
    float ExpectedRevenueMultiple = 0;
    float RewardIntervalTime = -1;
    float RewardOpenTimeSec = 10;
    engine::Ref<engine::GameObject> goObject;
    engine::Ref<engine::GameObject> goGem;
    engine::Ref<engine::GameObject> goCoin;
    engine::Ref<engine::GameObject> goFX;
    engine::Ref<engine::GameObject> goBack;
    engine::Ref<widgets::Label> labelGem;
    engine::Ref<widgets::Label> labelCoin;
    engine::Ref<engine::Collider> collider;
    bool isShow = false;

    template <class B = BtnAdReward>
    static constexpr auto Fields() {
        // `type` is the offer of the moment, not template data (a template's "type" key names
        // the component), so it is left out.
        return engine::FieldList(
            engine::F("RewardIntervalTime", &B::RewardIntervalTime),
            engine::F("RewardOpenTimeSec", &B::RewardOpenTimeSec), engine::F("goObject", &B::goObject),
            engine::F("goGem", &B::goGem), engine::F("goCoin", &B::goCoin), engine::F("goFX", &B::goFX),
            engine::F("goBack", &B::goBack), engine::F("labelGem", &B::labelGem), engine::F("labelCoin", &B::labelCoin),
            engine::F("collider", &B::collider), engine::F("isShow", &B::isShow));
    }

    // Reads the six configuration values, then hides the button and starts the interval.
    void UpdateBtn();
    void ShowBtnAdReward(bool isValue);
    void HideBtnAdReward();
    // Pays the offer (after a watched advertisement).
    void ShowAd();
    void FX(const BigDecimal& amount, bool isCoin);
    void InitRewardInterval() { RewardIntervalTime = InstantRewardIntervalTimeSec; }

    void Update() override;
};
