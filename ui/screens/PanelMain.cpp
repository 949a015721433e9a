/*
 * Keeps the play screen in step with the stage, the account, the tutorial and the running boost.
 * Awake wires the buttons and finds the boost button, OnEnable applies the tutorial's reveals
 * once, and OnIn makes the offline check before a full Refresh. Refresh writes the counters and
 * lets the cheapest affordable upgrade decide the red dot and the quick-buy bubble. OnUpdate
 * handles what changes with time: the rate label, the stored play time, finished bursts and a
 * bubble that gets in the way. Clicks that lead to popups or advertisements go out through
 * `hooks`.
 */
#include "ui/screens/PanelMain.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "core/singletons/CSingleton.h"
#include "core/sound/AudioManager.h"
#include "online/services/AccountManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Label.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "simulation/CameraManager.h"
#include "simulation/AdIncomeBoost.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/TutorialScreens.h"
#include "simulation/StageUpgradeGroupInfo.h"
#include "simulation/StageUpgradeManager.h"
#include "simulation/TutorialManager.h"
#include "ui/screens/BtnAdBoost.h"
#include "ui/screens/BtnAdReward.h"
#include "ui/screens/BtnStageComplete.h"
#include "ui/screens/QuickRestaurantUpgrade.h"
#include "core/formatting/StoredTime.h"
#include "ui/screens/TransformUtility.h"

namespace {

using Step = TutorialManager::eTutorialStep;

int TutorialStep() { return TutorialManager::Instance().GetTutorialStep(); }

// Wraps a handler without arguments as a click event and skips a missing button. The handler is
// copied into the event, so it must be copyable and must not capture locals of the caller by
// reference.
template <class F>
void OnClick(engine::GameObject* button, const engine::Object* owner, F&& handler) {
    if (button) GameObjectUtility::SafeSetClickEvent(button, {owner, [handler](engine::GameObject*) { handler(); }});
}

// Calling an empty std::function throws, so hooks without arguments go through this test.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

// --- creation ---------------------------------------------------------------------------

void PanelMain::Awake() {
    UIPopupPanel::Awake();
    OnClick(btnCollection.get(), this, [this] { OnClickCollection(); });
    // The two counters get empty handlers: a tap on them is taken but does nothing.
    OnClick(_btnCash.get(), this, [] {});
    OnClick(_btnCoin.get(), this, [] {});
    GameObjectUtility::SafeSetActive(_goCoinPluse, false);
    GameObjectUtility::SafeSetActive(_goCashPluse, false);
    OnClick(_btnUpgrade.get(), this, [] { Call(hooks.openRestaurantUpgrade); });
    if (engine::GameObject* reward = _btnAdReward.get()) {
        if (BtnAdReward* button = reward->GetComponent<BtnAdReward>()) button->UpdateBtn();
        OnClick(reward, this, [this] { OnClickAdReward(); });
    }
    if (engine::GameObject* boost = _btnAdBoost.get()) {
        // Looked up once here and kept, since Refresh, OnUpdate and the click handler all use it.
        // Without the component, `adBoost` stays empty and those places skip their boost work.
        adBoost = engine::Ref<BtnAdBoost>(boost->GetComponent<BtnAdBoost>());
        if (BtnAdBoost* button = adBoost.get()) button->UpdateBtn();
        OnClick(boost, this, [this] { OnClickAdBoost(); });
    }
    OnClick(_btnSetting.get(), this, [] { Call(hooks.openSettings); });
    OnClick(_btnStageComplete.get(), this, [this] { OnClickStage(); });
}

// All conditions must hold: a stage, a late enough tutorial step, an active menu, enough minutes
// away and an income above zero. With a configured minimum of 10, for example, 9 whole minutes
// give false and 10 pass on to the income test.
bool PanelMain::ShouldOfferOfflineEarnings() {
    Stage* stage = Stage::Instance_noneCreate();
    if (!stage || TutorialStep() < static_cast<int>(Step::eChapter2Complete) || stage->GetActiveMenuCount() <= 0)
        return false;
    const int64_t minutes = StoredTime::MinutesSince(LastPlayTimeKey);
    return minutes >= DataManager::Instance().GetCommonConfig<int>("OfflineRevenueMinTimeMin") &&
           stage->GetAllMenuPricePreMin() > Stage::BigDecimal(0);
}

void PanelMain::OnEnable() {
    UIPopupPanel::OnEnable();
    if (tutorialShown) return;
    // Nothing here clears this flag, so enabling the panel again does not repeat the reveals; a
    // later step change needs its own call to TutorialRefresh.
    tutorialShown = true;
    TutorialRefresh();
}

void PanelMain::OnIn(bool isFirstCall) {
    if (isFirstCall) AudioManager::Instance().SetSettingVolume();
    // The offline earnings are checked once per run, when play first shows the screen: the
    // screen may be made earlier (a coin refresh while the stage loads), when the stage has
    // no income yet and a popup opened then would be closed by the change to play.
    if (!offlineEarningsChecked && Stage::isMainPhase && Stage::isMainPhase()) {
        // Set before the result is known, so a check that finds nothing due also counts and is not
        // repeated by this panel.
        offlineEarningsChecked = true;
        if (ShouldOfferOfflineEarnings()) Call(hooks.openOfflineEarnings);
    }
    // The bubble is hidden and its coroutines cleared before Refresh, which may then open it
    // again. In the other order, a bubble just opened by Refresh would be hidden at once.
    GameObjectUtility::SafeSetActive(_quickRestaurantUpgrade, false);
    RefreshQuickUpgrade();
    Refresh(true);
    engine::Log::Info(CountersLine());
}

// --- clicks -------------------------------------------------------------------------------

void PanelMain::OnClickCollection() {
    // There are three cases. At eShowCollection the first click advances the tutorial and opens
    // the collection, and `tutorial` swallows further clicks while the step still reads the same.
    // At eOpenCollection clicks are ignored. At any other step the collection simply opens and the
    // flag is reset.
    const int step = TutorialStep();
    if (step == static_cast<int>(Step::eShowCollection)) {
        if (tutorial) return;
        if (TutorialSpotlight* spotlight = StageScreens::Current().Spotlight(); spotlight && !spotlight->Object().activeSelf())
            spotlight->Object().SetActive(true);
        TutorialManager::Instance().SetTutorialStep(Step::eOpenCollection, 0);
        tutorial = true;
        Call(hooks.openCollection);
    } else if (step != static_cast<int>(Step::eOpenCollection)) {
        tutorial = false;
        Call(hooks.openCollection);
    }
}

void PanelMain::OnClickAdReward() {
    BtnAdReward* reward = _btnAdReward ? _btnAdReward->GetComponent<BtnAdReward>() : nullptr;
    if (!reward || !hooks.showRewardedAd) return;
    // The advertisement may end after the button is gone, so the callback holds a Ref and looks
    // the button up again rather than keeping a raw pointer. An advertisement that was not watched
    // pays nothing.
    engine::Ref<BtnAdReward> rewardRef(reward);
    hooks.showRewardedAd(reward->type == BtnAdReward::RewardType::eCash ? GemNowRewardAd : CoinNowRewardAd,
                         [rewardRef](bool watched) {
                             if (BtnAdReward* paid = rewardRef.get(); paid && watched) paid->ShowAd();
                         });
}

void PanelMain::OnClickAdBoost() {
    BtnAdBoost* boost = adBoost.get();
    if (!boost) return;
    // At this tutorial step the boost starts without an advertisement and without the
    // IsCanUseBoost test, so the tutorial does not depend on either.
    if (TutorialStep() == static_cast<int>(Step::eShowAdBoost)) {
        boost->ShowAd();
        return;
    }
    if (!boost->IsCanUseBoost() || !hooks.showRewardedAd) return;
    hooks.showRewardedAd(RewardBoosterAd, [boostRef = adBoost](bool watched) {
        if (BtnAdBoost* granted = boostRef.get(); granted && watched) granted->ShowAd();
    });
}

void PanelMain::OnClickStage() {
    Stage* stage = Stage::Instance_noneCreate();
    int next = 0;
    // Replay needs the config switch on, the last stage, and a total building level equal to its
    // maximum: at 40 of 50 the normal stage popup opens instead. `next` is only there because
    // IsLastStage takes an output argument; its value is not used.
    const bool replay = stage && DataManager::Instance().GetCommonConfig<int>("IsReGameEnable") != 0 &&
                        stage->IsLastStage(next) && stage->GetBuildingCurrentsLevel() == stage->GetBuildingMaxLevel();
    Call(replay ? hooks.replayFromTheFirstStage : hooks.openStageCompleted);
}

// --- refresh ------------------------------------------------------------------------------

const StageUpgradeInfo* PanelMain::FindCheapestAffordableUpgrade() {
    Stage* stage = Stage::Instance_noneCreate();
    if (!stage || !stage->StageUpgradeManager()) return nullptr;
    // One pass over every group keeps the lowest cost so far. The strict comparison means that
    // costs 30, 20, 20 yield the first 20, so the choice does not flip between equals.
    const StageUpgradeInfo* cheapest = nullptr;
    for (const auto& entry : stage->StageUpgradeManager()->StageUpgradeGroupInfos())
        for (const StageUpgradeInfo* info : entry.second.GetActiveStageUpgradeInfos())
            if (info->IsAbleUpgrade() && (!cheapest || info->Cost() < cheapest->Cost())) cheapest = info;
    return cheapest;
}

void PanelMain::Refresh(bool isCashUpdate) {
    // Without a stage the coin label keeps its old text, and no upgrade is found, so the code
    // below takes the closing branch.
    Stage* stage = Stage::Instance_noneCreate();
    if (stage) GameObjectUtility::SafeText(_labelCoin.get(), stage->CurrentCoin().ToUnitString());
    // Callers that changed only coins can pass false, which leaves the gem label as it was.
    if (isCashUpdate)
        GameObjectUtility::SafeText(_labelCash.get(), std::to_string(AccountManager::Instance().Cash()));
    // When the stage's data sets this flag, Refresh neither opens, binds nor closes the quick-buy
    // bubble; the red dot still follows what is affordable.
    const bool fixedQuickUpgrade = stage && stage->RefStageData() && stage->RefStageData()->QuickRestUpgrade();
    QuickRestaurantUpgrade* quick = _quickRestaurantUpgrade.get();
    if (const StageUpgradeInfo* found = FindCheapestAffordableUpgrade()) {
        // Coroutines are cleared only when the dot goes from hidden to shown. Doing it on each
        // refresh would cut off a bubble coroutine whenever the coins change.
        if (!GameObjectUtility::IsSafeActive(_objectUpgradeRedDot)) {
            GameObjectUtility::SafeSetActive(_objectUpgradeRedDot, true);
            RefreshQuickUpgrade();
        }
        if (!fixedQuickUpgrade && TutorialStep() >= static_cast<int>(Step::eTapTableBox) && quick) {
            // A closed bubble stays closed while a probe point lies over the dish bubble,
            // otherwise OnUpdate would close it again. Init runs either way, so an open bubble
            // switches to a new cheapest upgrade.
            if (!quick->gameObject().activeSelf() && !IsCheckQuickUpgradeRay()) quick->SlowOpen();
            quick->Init(found);
        }
    } else {
        if (!fixedQuickUpgrade && quick) quick->SlowClose();
        GameObjectUtility::SafeSetActive(_objectUpgradeRedDot, false);
    }
    UpdateStageComplete();
    if (BtnAdBoost* boost = adBoost.get()) boost->UpdateBtn();
}

void PanelMain::RefreshQuickUpgrade() {
    if (QuickRestaurantUpgrade* quick = _quickRestaurantUpgrade.get()) {
        quick->isCoroutine = false;
        quick->ClearCoroutine();
    }
}

void PanelMain::UpdateStageComplete() {
    // The progress component is searched for from the button upwards, so it may sit on the button
    // or on one of its ancestors.
    if (engine::GameObject* button = _btnStageComplete.get())
        if (BtnStageComplete* progress = button->GetComponentInParent<BtnStageComplete>()) progress->UpdateProgress(true);
}

void PanelMain::TutorialRefresh() {
    // Each part's visibility is worked out afresh from the step, so the method can be called at
    // any time and in any step. Most parts appear at a threshold and stay from then on.
    const int s = TutorialStep();
    GameObjectUtility::SafeSetActive(goTutoCoin, s >= static_cast<int>(Step::eShowUICoin));
    GameObjectUtility::SafeSetActive(goTutoCash, s >= static_cast<int>(Step::eChapter2Start));
    // The upgrade button is the exception: it shows at eFirstUpgrade, hides for the steps between,
    // and returns for good from eSecondUpgrade.
    GameObjectUtility::SafeSetActive(goTutoUpgrade,
                                     s == static_cast<int>(Step::eFirstUpgrade) || s >= static_cast<int>(Step::eSecondUpgrade));
    GameObjectUtility::SafeSetActive(goTutoCollection, s >= static_cast<int>(Step::eShowCollection));
    GameObjectUtility::SafeSetActive(goTutoStageComplete, s >= static_cast<int>(Step::eWait10Level));
    GameObjectUtility::SafeSetActive(goTutoBoost, s >= static_cast<int>(Step::eShowAdBoost));
    GameObjectUtility::SafeSetActive(goTutoAdReward, s >= static_cast<int>(Step::eComplete));
    GameObjectUtility::SafeSetActive(goTutoSetting, s >= static_cast<int>(Step::eComplete));
    TutorialManager& tutorialManager = TutorialManager::Instance();
    if (s == static_cast<int>(Step::eFirstUpgrade) || s == static_cast<int>(Step::eSecondUpgrade))
        tutorialManager.TutoscreenUpdate(goTutoUpgrade.get(), true, true, 0.1f);
    else if (s == static_cast<int>(Step::eShowAdBoost))
        tutorialManager.TutoscreenUpdate(goTutoBoost.get(), true, true, 0.1f);
    else if (s == static_cast<int>(Step::eShowCollection)) {
        tutorialManager.CloseNonTutorialUI();
        tutorialManager.TutoscreenUpdate(goTutoCollection.get(), true, true, 0.1f);
    }
    UpdateStageComplete();
}

void PanelMain::UpdateState() {
    if (BtnAdBoost* boost = adBoost.get()) boost->Init();
}

bool PanelMain::IsBoost() const {
    const AdIncomeBoost* boost = AdIncomeBoost::Running();
    return boost && boost->IsBoost();
}

float PanelMain::AdBoostRate() const {
    const AdIncomeBoost* boost = AdIncomeBoost::Running();
    // Without a running boost object the rate is 1, which leaves a multiplied income unchanged.
    return boost ? boost->GetRate() : 1;
}

std::string PanelMain::CountersLine() const {
    std::string line = "main screen: coins " + (_labelCoin ? _labelCoin->text : std::string()) + ", gems " +
                       (_labelCash ? _labelCash->text : std::string());
    // The boost part is added only when the screen has a boost button as well as an active boost.
    if (const AdIncomeBoost* boost = AdIncomeBoost::Running(); adBoost && boost && boost->IsBoosting())
        line += ", boost " + AdIncomeBoost::TimeText(boost->RewardIntervalTime);
    return line;
}

void PanelMain::DelayRefresh(float time) { StartCoroutine("coDelayRefresh", coDelayRefresh(time)); }

engine::Routine PanelMain::coDelayRefresh(float time) {
    co_await engine::WaitForSeconds(time);
    Refresh(true);
}

// --- effects --------------------------------------------------------------------------------

engine::Vector3 PanelMain::GetCoinPos() { return _labelCoin ? _labelCoin->transform().position() : engine::Vector3(); }

// Without the label this gives a default vector rather than failing, as GetCoinPos does.
engine::Vector3 PanelMain::GetCashPos() { return _labelCash ? _labelCash->transform().position() : engine::Vector3(); }

// The copy source is made at the first request and reused afterwards. If the template yields
// nothing, nothing is kept and null is returned, so the next call tries again and callers must
// handle null.
engine::GameObject* PanelMain::EffectSource(engine::Ref<engine::GameObject>& kept, const engine::TemplateRef& source) {
    if (kept) return kept.get();
    const auto effect = source.Get();
    if (!effect) return nullptr;
    // It is parented to the panel and switched off, so the source itself is not seen; a copy made
    // from it has to be activated by whoever makes it.
    engine::GameObject* made = engine::Instantiate(effect.get(), &transform());
    made->SetActive(false);
    kept = engine::Ref<engine::GameObject>(made);
    return made;
}

engine::GameObject* PanelMain::GetCoinFx() { return EffectSource(coinFXSource, coinFXTemplate); }

engine::GameObject* PanelMain::GetCashFx() { return EffectSource(gemFXSource, gemFXTemplate); }

void PanelMain::PlayHitFX(const engine::TemplateRef& effect, widgets::Label* label) {
    const auto burst = effect.Get();
    if (!burst || !label) return;
    // The burst becomes a child of the counter label and its transform is reset, so it plays at
    // the label and moves with it.
    engine::GameObject* made = engine::Instantiate(burst.get(), &label->transform());
    TransformUtility::Reset(made->transform(), TransformUtility::Space::Self, false);
    if (auto* particles = made->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    // From here OnUpdate looks after the burst: it is destroyed once its particles stop, or on the
    // next pass if it has no particle system.
    fxList.emplace_back(made);
}

void PanelMain::PlayCoinHitFX() {
    PlayHitFX(coinHitFX, _labelCoin.get());
    // Only a coin landing at this step moves the tutorial on; later coins just play the effect.
    if (TutorialStep() == static_cast<int>(Step::eShowUICoin))
        TutorialManager::Instance().SetTutorialStep(Step::eFirstRecipt, 0);
}

void PanelMain::PlayCashHitFX() { PlayHitFX(gemHitFX, _labelCash.get()); }

// --- frame ------------------------------------------------------------------------------------

bool PanelMain::IsCheckQuickUpgradeRay() const {
    // Most frames no collider of the probe target is in play: then no ray needs casting.
    if (!physics::Physics::AnyColliderNamed(ProbeTarget)) return false;
    const CameraManager* camera = CameraManager::Instance();
    if (!camera) return false;
    for (const engine::Ref<engine::GameObject>& ray : rays) {
        // Empty entries are skipped, and the first probe that hits ends the search. Just x and y
        // of its position are passed on.
        if (!ray) continue;
        const engine::Vector3 p = ray->transform().position();
        if (camera->RayUI({p.x, p.y}, ProbeTarget)) return true;
    }
    return false;
}

// ShouldOfferOfflineEarnings reads the same key, so each store restarts the count of minutes away.
void PanelMain::StoreLastPlayTime() { StoredTime::Store(LastPlayTimeKey, engine::Clock::UtcNow()); }

void PanelMain::OnUpdate() {
    if (widgets::Label* rateLabel = adBoost ? _labelCoinRate.get() : nullptr) {
        const float rate = AdBoostRate();
        if (rate > 1) {
            rateLabel->SetEnabled(true);
            // The text is rebuilt only when the rate differs from the last one written: a rate of
            // 2 gives "x2" once. `shownCoinRate` survives the end of a boost, so a new boost at
            // the same rate just enables the label again.
            if (rate != shownCoinRate) rateLabel->text = Utility::SafeStringFormat("x{0}", rate);
            shownCoinRate = rate;
        } else if (rateLabel->enabled()) {
            rateLabel->SetEnabled(false);
        }
    }
    timer += engine::Time::deltaTime();
    // `timer` starts at 14.9, so with the default interval of 15 the first store comes after about
    // 0.1 s and later ones 15 s apart.
    if (timer >= interval) {
        StoreLastPlayTime();
        timer = 0;
    }
    // Walking backwards keeps the erase from skipping entries: removing index 1 of 3 shifts only
    // index 2, which was already visited. An entry stays only while its object exists and its
    // particles play, so a burst destroyed elsewhere is dropped too.
    for (size_t i = fxList.size(); i-- > 0;) {
        engine::GameObject* burst = fxList[i].get();
        auto* particles = burst ? burst->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
        if (burst && particles && particles->isPlaying()) continue;
        if (burst) engine::DestroyImmediate(burst);
        fxList.erase(fxList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The rays first: most frames they answer at once that nothing can be hit.
    if (QuickRestaurantUpgrade* quick = _quickRestaurantUpgrade.get();
        quick && quick->gameObject().activeSelf() && IsCheckQuickUpgradeRay() && !quick->IsAniPlay("Disappear"))
        quick->SlowClose();
}

void PanelMain::OnApplicationQuit() {
    engine::PlayerPrefs::SetInt(NewStageKey, 0);
    // The last periodic store can be almost a full interval old, so storing again makes the time
    // away count from the quit itself.
    StoreLastPlayTime();
    engine::Log::Info(CountersLine());
}
