#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "ui/framework/UIPopupPanel.h"
#include "platform/widgets/Label.h"
#include "ui/screens/BtnAdBoost.h"
#include "ui/screens/QuickRestaurantUpgrade.h"

class BtnAdReward;
class BtnStageComplete;
class StageUpgradeInfo;

// The screen of play: the stage's coins and the account's gems with their bursts, the buttons
// to the upgrade list, the collection, the settings and the stage progress, the instant reward
// and booster buttons, a quick-buy bubble for the cheapest affordable upgrade, and the
// tutorial's reveals. It stores the last play time (UTC) every 15 s while it runs and at quit.
// The popups it opens and the advertisements it asks for are reached through `hooks`, which
// the popup screens install at start; an empty hook does nothing.
class PanelMain : public UIPopupPanel {
public:
    static constexpr const char* LastPlayTimeKey = "LastPlayTime";
    static constexpr const char* NewStageKey = "NewStage";
    static constexpr const char* ProbeTarget = "CookingUpgrade";
    static constexpr float FirstTimer = 14.9f;
    // The advertisement kinds the screen asks for.
    static constexpr int RewardBoosterAd = 2;
    static constexpr int CoinNowRewardAd = 3;
    static constexpr int GemNowRewardAd = 4;

    // What the popup screens do for the main screen.
    struct Hooks {
        std::function<void()> openCollection;
        std::function<void()> openRestaurantUpgrade;
        std::function<void()> openSettings;
        std::function<void()> openStageCompleted;
        // The stage button on the last stage with every dish at its top level.
        std::function<void()> replayFromTheFirstStage;
        std::function<void()> openOfflineEarnings;
        // Shows a rewarded advertisement of that kind; `done(true)` once it was watched.
        std::function<void(int kind, std::function<void(bool)> done)> showRewardedAd;
    };
    static inline Hooks hooks;

    engine::Ref<widgets::Label> _labelCoin;
    engine::Ref<widgets::Label> _labelCoinRate;
    engine::Ref<engine::GameObject> _goCoinPluse;
    engine::Ref<widgets::Label> _labelCash;
    engine::Ref<engine::GameObject> _goCashPluse;
    engine::Ref<engine::GameObject> _btnCash;
    engine::Ref<engine::GameObject> _btnCoin;
    engine::Ref<engine::GameObject> _btnSetting;
    engine::Ref<engine::GameObject> _btnAdReward;
    engine::Ref<engine::GameObject> _btnAdBoost;
    engine::Ref<engine::GameObject> _btnUpgrade;
    engine::Ref<engine::GameObject> _objectUpgradeRedDot;
    engine::Ref<engine::GameObject> _btnStageComplete;
    engine::Ref<QuickRestaurantUpgrade> _quickRestaurantUpgrade;
    engine::TemplateRef coinHitFX;
    engine::TemplateRef gemHitFX;
    engine::TemplateRef coinFXTemplate;
    engine::TemplateRef gemFXTemplate;
    engine::Ref<engine::GameObject> btnCollection;
    std::vector<engine::Ref<engine::GameObject>> rays;
    float interval = 15;
    engine::Ref<engine::GameObject> goTutoCoin;
    engine::Ref<engine::GameObject> goTutoCash;
    engine::Ref<engine::GameObject> goTutoUpgrade;
    engine::Ref<engine::GameObject> goTutoCollection;
    engine::Ref<engine::GameObject> goTutoStageComplete;
    engine::Ref<engine::GameObject> goTutoBoost;
    engine::Ref<engine::GameObject> goTutoAdReward;
    engine::Ref<engine::GameObject> goTutoSetting;

    template <class P = PanelMain>
    static constexpr auto Fields() {
        return engine::FieldList(
            UIPopupPanel::Fields<P>(), engine::F("_labelCoin", &P::_labelCoin), engine::F("_labelCoinRate", &P::_labelCoinRate),
            engine::F("_goCoinPluse", &P::_goCoinPluse), engine::F("_labelCash", &P::_labelCash),
            engine::F("_goCashPluse", &P::_goCashPluse), engine::F("_btnCash", &P::_btnCash),
            engine::F("_btnCoin", &P::_btnCoin), engine::F("_btnSetting", &P::_btnSetting),
            engine::F("_btnAdReward", &P::_btnAdReward), engine::F("_btnAdBoost", &P::_btnAdBoost),
            engine::F("_btnUpgrade", &P::_btnUpgrade), engine::F("_objectUpgradeRedDot", &P::_objectUpgradeRedDot),
            engine::F("_btnStageComplete", &P::_btnStageComplete),
            engine::F("_quickRestaurantUpgrade", &P::_quickRestaurantUpgrade), engine::F("coinHitFX", &P::coinHitFX),
            engine::F("gemHitFX", &P::gemHitFX), engine::F("coinFX", &P::coinFXTemplate),
            engine::F("gemFX", &P::gemFXTemplate), engine::F("btnCollection", &P::btnCollection),
            engine::F("rays", &P::rays), engine::F("interval", &P::interval), engine::F("goTutoCoin", &P::goTutoCoin),
            engine::F("goTutoCash", &P::goTutoCash), engine::F("goTutoUpgrade", &P::goTutoUpgrade),
            engine::F("goTutoCollection", &P::goTutoCollection),
            engine::F("goTutoStageComplete", &P::goTutoStageComplete), engine::F("goTutoBoost", &P::goTutoBoost),
            engine::F("goTutoAdReward", &P::goTutoAdReward), engine::F("goTutoSetting", &P::goTutoSetting));
    }

    // The object copied for each flying coin; nothing when the screen has none.
    engine::GameObject* coinFX() { return GetCoinFx(); }
    // The world position of the coin counter, where flying coins land.
    engine::Vector3 GetCoinPos();
    // A landed coin: the hit effect at the counter and the tutorial's step 7 to 8 (the flight then
    // refreshes the coin displays).
    void PlayCoinHitFX();

    // Re-reads the boost button's rate and time after a collection bonus changed.
    void UpdateState();
    // The screen's tutorial pointers for the current step.
    void TutorialRefresh();

    void Refresh(bool isCashUpdate);
    void UpdateStageComplete();
    // The running game's boost, shown by this screen's boost button: running at a rate above 1,
    // and its rate while it runs (else 1).
    bool IsBoost() const;
    float AdBoostRate() const;
    engine::Vector3 GetCashPos();
    void PlayCashHitFX();
    // The objects copied for each flying coin and gem (kept under the panel, inactive).
    engine::GameObject* GetCoinFx();
    engine::GameObject* GetCashFx();
    void DelayRefresh(float time);
    void RefreshQuickUpgrade();
    void NextStageReset() {}

    // The cheapest affordable upgrade on offer (the first met among equal costs), or nothing.
    static const StageUpgradeInfo* FindCheapestAffordableUpgrade();
    // The offline-earnings popup is due: from tutorial step 34, with a dish that earns, and
    // at least "OfflineRevenueMinTimeMin" whole minutes since the stored last play.
    static bool ShouldOfferOfflineEarnings();
    // Whether a probe point lies over the dish bubble.
    bool IsCheckQuickUpgradeRay() const;
    BtnAdBoost* AdBoost() const { return adBoost.get(); }
    // "main screen: coins C, gems G" with ", boost 04m59s" while a boost runs.
    std::string CountersLine() const;

    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

protected:
    void OnIn(bool isFirstCall) override;
    void OnUpdate() override;

private:
    engine::Routine coDelayRefresh(float time);
    engine::GameObject* EffectSource(engine::Ref<engine::GameObject>& kept, const engine::TemplateRef& source);
    void PlayHitFX(const engine::TemplateRef& effect, widgets::Label* label);
    void OnClickCollection();
    void OnClickAdReward();
    void OnClickAdBoost();
    void OnClickStage();
    void StoreLastPlayTime();

    engine::Ref<BtnAdBoost> adBoost;
    engine::Ref<engine::GameObject> coinFXSource;
    engine::Ref<engine::GameObject> gemFXSource;
    std::vector<engine::Ref<engine::GameObject>> fxList;
    float timer = FirstTimer;
    // The boost rate the rate label was last written for (0: none), so that a running boost
    // formats its label once rather than every frame.
    float shownCoinRate = 0;
    bool tutorial = false;
    bool tutorialShown = false;
    bool offlineEarningsChecked = false;
};
