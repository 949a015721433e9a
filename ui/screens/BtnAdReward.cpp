/*
 * Drives the offer with two countdowns and a slide, all advanced by Update. When the interval runs
 * out, ShowBtnAdReward(true) draws an offer and starts the open time; HideBtnAdReward, reached
 * when that runs out or through ShowAd, only stops taps and clears isShow. Update then slides the
 * button out and calls ShowBtnAdReward(false), which switches the objects off and starts the next
 * interval. UpdateBtn supplies both lengths, so it has to run before the cycle does.
 */
#include "ui/screens/BtnAdReward.h"

#include "core/helpers/GameObjectUtility.h"
#include "online/services/AccountManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/widgets/Label.h"
#include "refdata/DataManager.h"
#include "refdata/CReferenceManager.h"
#include "simulation/FXMoveManager.h"
#include "simulation/Stage.h"
#include "simulation/StageTimeline.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/PanelMain.h"

namespace {

float Config(const char* key) { return static_cast<float>(DataManager::Instance().GetCommonConfig<int>(key)); }

}  // namespace

void BtnAdReward::UpdateBtn() {
    InstantRewardIntervalTimeSec = Config("InstantRewardIntervalTimeSec");
    InstantRewardOpenTimeSec = Config("InstantRewardOpenTimeSec");
    InstantRewardGemRatio = Config("InstantRewardGemRatio");
    InstantRewardGemAmount = Config("InstantRewardGemAmount");
    const auto& tables = YARQ::ReferenceTable::References();
    InstantRewardCoinMultiple = tables.FindRefCommonConfigMillionths("InstantRewardCoinMultiple", 0);
    ExpectedRevenueMultiple = tables.FindRefCommonConfigMillionths("ExpectedRevenueMultiple", 0);
    // Has to follow the reads: it copies InstantRewardIntervalTimeSec into the running countdown.
    ShowBtnAdReward(false);
}

// A true argument alone shows nothing: without a Stage or any income per minute this takes the
// hiding branch, so the offer is tried again after another full interval.
void BtnAdReward::ShowBtnAdReward(bool isValue) {
    Stage* stage = Stage::Instance_noneCreate();
    const BigDecimal perMinute = stage ? stage->GetAllMenuPricePreMin() : BigDecimal(0);
    const bool shown = isValue && perMinute > BigDecimal(0);
    if (shown) {
        RewardOpenTimeSec = InstantRewardOpenTimeSec;
        const int draw = engine::Random::Screens().Range(0, 1000000);
        // The ratio counts in millionths: 250000 wins on draws 0 to 249999, about one in four, and
        // 0 never wins.
        if (InstantRewardGemRatio > static_cast<float>(draw)) {
            type = RewardType::eCash;
            value = BigDecimal(static_cast<int64_t>(InstantRewardGemAmount));
            GameObjectUtility::SafeSetActive(goGem, true);
            GameObjectUtility::SafeSetActive(goCoin, false);
            GameObjectUtility::SafeTextFormat(labelGem.get(), "+{0}", value.ToUnitString());
        } else {
            type = RewardType::eCoin;
            // With 200 coins a minute and multiples of 3 and 2 the offer is 1200. It is settled
            // here, so ShowAd pays what the label shows even if the income has changed since.
            value = perMinute * BigDecimal(InstantRewardCoinMultiple) * BigDecimal(ExpectedRevenueMultiple);
            GameObjectUtility::SafeTextFormat(labelCoin.get(), "+{0}", value.ToUnitString());
            GameObjectUtility::SafeSetActive(goGem, false);
            GameObjectUtility::SafeSetActive(goCoin, true);
        }
        GameObjectUtility::SafeSetActive(goObject, true);
    } else {
        GameObjectUtility::SafeSetActive(goObject, false);
        RewardIntervalTime = InstantRewardIntervalTimeSec;
    }
    GameObjectUtility::SafeSetActive(goBack, shown);
    GameObjectUtility::SafeSetActive(goFX, shown);
    if (engine::Collider* tap = collider.get()) tap->SetEnabled(shown);
    isShow = shown;
}

// Leaves the objects active, so the button can still be seen while Update slides it out.
void BtnAdReward::HideBtnAdReward() {
    if (engine::Collider* tap = collider.get()) tap->SetEnabled(false);
    isShow = false;
}

// Hiding comes first, so the collider takes no second tap on an offer being paid. Gems need no
// Stage; coins are paid only when there is one.
void BtnAdReward::ShowAd() {
    HideBtnAdReward();
    if (type == RewardType::eCash) {
        FX(value, false);
        AccountManager::Instance().IncreaseCash(value.ToInt64());
        StageTimeline::WithGems("instant reward claimed: " + std::to_string(value.ToInt64()) + " gems");
    } else if (Stage* stage = Stage::Instance_noneCreate()) {
        FX(value, true);
        stage->IncreaseCoin(value, false);
        StageTimeline::Earned(StageTimeline::Source::InstantRewards, value);
        StageTimeline::WithCoins("instant reward claimed: " + value.ToUnitString() + " coins");
    }
}

void BtnAdReward::FX(const BigDecimal&, bool isCoin) {
    PanelMain* main = PrefabManager::Instance().Get<PanelMain>();
    if (!main) return;
    engine::GameObject* source = isCoin ? main->GetCoinFx() : main->GetCashFx();
    widgets::Label* from = (isCoin ? labelCoin : labelGem).get();
    // A missing panel, effect or label drops only the flying effect; ShowAd pays either way.
    if (!source || !from) return;
    // The callback runs on arrival, when the panel may be gone, so it asks a Ref again instead of
    // keeping the raw pointer.
    engine::Ref<PanelMain> mainRef(main);
    FXMoveManager::Instance().AddFXAbs(engine::Instantiate(source), from->transform().position(),
                                       isCoin ? main->GetCoinPos() : main->GetCashPos(), {main, [mainRef, isCoin] {
                                           PanelMain* arrived = mainRef.get();
                                           if (!arrived) return;
                                           if (isCoin) {
                                               arrived->PlayCoinHitFX();
                                               if (Stage* stage = Stage::Instance_noneCreate()) stage->UpdateCoin();
                                               arrived->Refresh(false);
                                           } else {
                                               arrived->PlayCashHitFX();
                                               arrived->Refresh(true);
                                           }
                                       }});
}

void BtnAdReward::Update() {
    const float dt = engine::Time::deltaTime();
    // Below zero a countdown rests until it is set again.
    if (RewardIntervalTime >= 0) {
        RewardIntervalTime -= dt;
        if (RewardIntervalTime <= 0) ShowBtnAdReward(true);
    }
    if (RewardOpenTimeSec >= 0) {
        RewardOpenTimeSec -= dt;
        if (RewardOpenTimeSec <= 0) HideBtnAdReward();
    }
    engine::Vector3 p = transform().localPosition();
    if (isShow) {
        // The step is cut at ShownX: from 150 with a dt of 0.02 the button would move 100 units to
        // 250, and stops at 162.
        if (p.x < ShownX) transform().SetLocalPosition({std::min(p.x + SlideSpeed * dt, ShownX), p.y, p.z});
    } else if (p.x > HiddenX) {
        // The interval restarts once, when the button has slid out of sight.
        p.x -= SlideSpeed * dt;
        if (p.x <= HiddenX) {
            p.x = HiddenX;
            transform().SetLocalPosition(p);
            ShowBtnAdReward(false);
            return;
        }
        transform().SetLocalPosition(p);
    }
}
