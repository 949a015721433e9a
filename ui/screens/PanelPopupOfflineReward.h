#pragma once
#include <cstdint>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/framework/UIPopupPanel.h"

// The offline earnings: the minutes the player was away (capped by a configured maximum that a
// collection bonus extends) times the restaurant's income per minute, the expected-revenue
// factor and the offline-earning bonus. Claimed once per showing: plainly (the claim or the
// close button), or doubled after a rewarded advertisement.
class PanelPopupOfflineReward : public UIPopupPanel {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    engine::Ref<engine::GameObject> _btnAdReward;
    engine::Ref<engine::GameObject> _btnGetReward;
    engine::Ref<widgets::Label> _labelCoin;
    engine::Ref<widgets::Label> _labelTimeText;
    engine::Ref<widgets::ProgressBar> _slider;
    engine::Ref<widgets::Label> _labelTime;
    engine::Ref<engine::GameObject> _goClose;
    engine::Ref<widgets::Label> _labelRewardMore;
    int64_t coin = 0;
    float time = 0;
    float ExpectedRevenueMultiple = 0;
    float OfflineRevenueMinTimeMin = 0;
    float OfflineRevenueMaxTimeMin = 0;
    float DefaultConditionValue = 0;
    float ConditionMultiple = 0;

    template <class P = PanelPopupOfflineReward>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<P>(), engine::F("_btnAdReward", &P::_btnAdReward),
                                 engine::F("_btnGetReward", &P::_btnGetReward), engine::F("_labelCoin", &P::_labelCoin),
                                 engine::F("_labelTimeText", &P::_labelTimeText), engine::F("_slider", &P::_slider),
                                 engine::F("_labelTime", &P::_labelTime), engine::F("_goClose", &P::_goClose),
                                 engine::F("_labelRewardMore", &P::_labelRewardMore));
    }

    // The restaurant's coin income per minute.
    static BigDecimal GetCoinPre1Min();
    void Awake() override;
    void Init();
    void SetTime();
    // The amount of one plain claim at the present income.
    BigDecimal Amount() const;
    // Pays `multiple` times the amount, once per showing; false when this showing has paid.
    bool AddOfflineReward(float multiple);
    bool claimed() const { return m_claimed; }

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;

private:
    void ClaimAndClose(float multiple);
    void ClaimWithAdvertisement();

    bool m_claimed = false;
};
