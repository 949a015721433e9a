/*
 * Works out the offline reward when the popup wakes and pays it at most once per showing. Init
 * loads the factors, fixes the capped time and fills the labels; Amount multiplies the factors
 * with the stage's income. All three buttons end in ClaimAndClose, the advertisement one only
 * after a successful showing, and m_claimed keeps a second claim from paying.
 */
#include "ui/screens/PanelPopupOfflineReward.h"

#include <cmath>

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "online/services/AdsManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "refdata/DataManager.h"
#include "refdata/CReferenceManager.h"
#include "simulation/CollectionManager.h"
#include "simulation/FXMoveManager.h"
#include "simulation/Stage.h"
#include "simulation/StageTimeline.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/PanelMain.h"
#include "core/formatting/StoredTime.h"

using ConditionType = CollectionManager::ConditionType;

// Without a stage the income is zero, and so is the whole reward.
PanelPopupOfflineReward::BigDecimal PanelPopupOfflineReward::GetCoinPre1Min() {
    const Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->GetAllMenuPricePreMin() : BigDecimal(0);
}

void PanelPopupOfflineReward::Awake() {
    // Closing counts as a plain claim, so the player does not lose the reward by dismissing the
    // popup.
    for (const auto& button : {_btnGetReward, _goClose})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject*) { ClaimAndClose(1); }});
    GameObjectUtility::SafeSetClickEvent(_btnAdReward.get(), {this, [this](engine::GameObject*) { ClaimWithAdvertisement(); }});
    Init();
}

void PanelPopupOfflineReward::Init() {
    const DataManager& config = DataManager::Instance();
    CollectionManager& collection = CollectionManager::Instance();
    ExpectedRevenueMultiple = YARQ::ReferenceTable::References()
                                  .FindRefCommonConfigMillionths("ExpectedRevenueMultiple", 0);
    OfflineRevenueMinTimeMin = static_cast<float>(config.GetCommonConfig<int>("OfflineRevenueMinTimeMin"));
    // The bonus adds minutes to the configured cap: 120 configured and a bonus of 30 give 150.
    OfflineRevenueMaxTimeMin = collection.GetValue(ConditionType::eOfflineEarningTime) +
                               static_cast<float>(config.GetCommonConfig<int>("OfflineRevenumMaxTimeMin"));
    // Both bonuses are percentages turned into factors, so 50 becomes 0.5.
    DefaultConditionValue = collection.GetValue(ConditionType::eOfflineEarning) / 100.0f;
    ConditionMultiple = collection.GetAddedValue(ConditionType::eOfflineEarning) / 100.0f;
    // Needs the cap set above, and must come before the labels and Amount, which read time.
    SetTime();
    GameObjectUtility::SafeText(_labelTimeText.get(), LocalizeUtility::LocalizeFormat("OfflineRevenue_Popup_Desc", time));
    // A cap of 0 minutes shows an empty bar rather than dividing by it.
    GameObjectUtility::SafeValue(_slider.get(), OfflineRevenueMaxTimeMin > 0 ? time / OfflineRevenueMaxTimeMin : 0.0f);
    GameObjectUtility::SafeText(_labelTime.get(),
                                LocalizeUtility::LocalizeFormat("OfflineRevenue_Popup_Time", time, OfflineRevenueMaxTimeMin));
    GameObjectUtility::SafeText(_labelRewardMore.get(), LocalizeUtility::LocalizeFormat("OfflineRevenue_Popup_DoubleGetBtn", 2));
    GameObjectUtility::SafeTextFormat(_labelCoin.get(), "x{0}", Amount().ToUnitString());
}

void PanelPopupOfflineReward::SetTime() {
    const float minutes = static_cast<float>(StoredTime::MinutesSince(PanelMain::LastPlayTimeKey));
    // With a cap of 120, 300 minutes away count as 120. A negative span, as when the clock was set
    // back, counts as 0.
    time = std::min(minutes, OfflineRevenueMaxTimeMin);
    if (time < 0) time = 0;
}

PanelPopupOfflineReward::BigDecimal PanelPopupOfflineReward::Amount() const {
    // An income of 1000, a revenue factor of 0.5, 60 minutes, a default factor of 0.5 and an added
    // bonus of 0.2 give 1000 * 0.5 * 60 * 0.5 * 1.2 = 18000.
    return GetCoinPre1Min() * BigDecimal(ExpectedRevenueMultiple) * BigDecimal(time) *
           BigDecimal(DefaultConditionValue) * (BigDecimal(ConditionMultiple) + BigDecimal(1));
}

void PanelPopupOfflineReward::OnIn(bool) {
    // Opens a new claim for this showing; without it a popup that has paid once would refuse every
    // later claim.
    m_claimed = false;
    FlyEffects::Hold(this);
}

void PanelPopupOfflineReward::OnOut(bool) { FlyEffects::Release(this); }

bool PanelPopupOfflineReward::AddOfflineReward(float multiple) {
    if (m_claimed) return false;
    m_claimed = true;
    const BigDecimal reward = Amount() * BigDecimal(multiple);
    // Stays null when there is no main panel or it has no coin effect, which selects the immediate
    // counter update below.
    engine::GameObject* fx = nullptr;
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>(); main && main->coinFX()) {
        fx = engine::Instantiate(main->coinFX(), nullptr);
        const engine::Vector3 from = _labelCoin ? _labelCoin->transform().position() : engine::Vector3{};
        FXMoveManager::Instance().AddFXAbs(fx, from, main->GetCoinPos(), {this, [] {
                                               // The panel and the stage are looked up again on
                                               // landing, since either may be gone by then.
                                               if (PanelMain* screen = PrefabManager::Instance().Get<PanelMain>())
                                                   screen->PlayCoinHitFX();
                                               if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
                                           }});
    }
    // The landing coin refreshes the counter; without a flight the counter refreshes at once.
    if (Stage* stage = Stage::Instance_noneCreate()) stage->IncreaseCoin(reward, fx == nullptr);
    StageTimeline::Earned(StageTimeline::Source::OfflineEarnings, reward);
    StageTimeline::WithCoins("offline earnings claimed: " + reward.ToUnitString() + (multiple != 1 ? " (doubled)" : ""));
    return true;
}

void PanelPopupOfflineReward::ClaimAndClose(float multiple) {
    // Only the call that paid closes the popup.
    if (AddOfflineReward(multiple)) Out(false);
}

void PanelPopupOfflineReward::ClaimWithAdvertisement() {
    // No advertisement is started for a reward already paid.
    if (m_claimed) return;
    // The result can arrive after the popup is gone, so the callback tests this reference before
    // using it. A failed showing claims nothing, which leaves the plain claim open.
    const engine::Ref<PanelPopupOfflineReward> self(this);
    AdsManager::Instance().Show(AdsManager::EAdsType::OfflineRewardDouble, [self](bool success) {
        if (success && self) self->ClaimAndClose(2);
    });
}
