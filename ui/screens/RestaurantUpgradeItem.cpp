/*
 * Binds a popup row to one upgrade and sells it for coins or gems. Init fixes the tutorial state,
 * the texts and the gem price; Refresh then only switches the buttons. Both purchases check their
 * own currency, share Upgrade for the bought flag, the tutorial step and the effect, and take the
 * payment after it. They reach the upgrade through LiveInfo, so a row left over from a replaced
 * stage buys nothing.
 */
#include "ui/screens/RestaurantUpgradeItem.h"

#include <cmath>
#include <limits>

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/numbers/NumberErrors.h"
#include "core/numbers/TuningScale.h"
#include "online/services/AccountManager.h"
#include "refdata/CReferenceManager.h"
#include "refdata/StageSaveData.h"
#include "simulation/Stage.h"
#include "simulation/StageTimeline.h"
#include "simulation/StageUpgradeInfo.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupMovShopBuy.h"
#include "ui/screens/PanelPopupRestaurantUpgrade.h"
#include "ui/screens/UpgradeEffectText.h"

using BigDecimal = ProjectQZR::Shared::BigDecimal;
using Step = TutorialManager::eTutorialStep;

// Each tutorial step pairs with one upgrade: 100301 matches only at eOpenPanelUpgrade and 600408
// only at eOpenPanelUpgrade2, so 600408 at the first of these steps is an ordinary paid row.
bool RestaurantUpgradeItem::IsTutorialUpgrade(int upgradeID, int tutorialStep) {
    return (upgradeID == 100301 && tutorialStep == static_cast<int>(Step::eOpenPanelUpgrade)) ||
           (upgradeID == 600408 && tutorialStep == static_cast<int>(Step::eOpenPanelUpgrade2));
}

// With a rate of 500 (millionths), a cost of 5000 coins gives 5000 * 0.0005 = 2.5, which rounds up
// to 3 gems.
std::optional<int64_t> RestaurantUpgradeItem::GemPrice(const BigDecimal& cost) {
    int64_t coins = 0;
    try {
        coins = cost.ToInt64();
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    // NaN as the default tells a missing key from a configured 0, which would otherwise make the
    // offer cost nothing.
    const float rate = YARQ::ReferenceTable::References()
                           .FindRefCommonConfig("GemExchangeRate", std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(rate)) return coins;
    const float perCoin = TuningScale::PercentTenThousandths(rate);
    const double gems = std::ceil(static_cast<double>(coins) * static_cast<double>(perCoin));
    // Casting a double outside the 64-bit range is undefined, so the limits sit just inside it
    // (about 9.22e18). The negated comparison also turns away NaN, for which every ordering test
    // is false.
    if (!(gems < 9.2e18) || gems < -9.2e18) return std::nullopt;
    return static_cast<int64_t>(gems);
}

void RestaurantUpgradeItem::Awake() {
    GameObjectUtility::SafeSetClickEvent(_btnEnableUpgrade.get(), {this, [this](engine::GameObject*) { CoinUpgrade(); }});
    GameObjectUtility::SafeSetClickEvent(_btnCashUpgrade.get(), {this, [this](engine::GameObject*) { CashUpgrade(); }});
}

void RestaurantUpgradeItem::Init(const StageUpgradeInfo& info) {
    const Stage* stage = Stage::Instance_noneCreate();
    _stageUpgradeInfo = &info;
    _owner = stage ? stage->StageUpgradeManager() : nullptr;
    // Decided once per binding: a later change of tutorial step does not alter the row until Init
    // runs again.
    isTutorial = IsTutorialUpgrade(info.ID(), TutorialManager::Instance().GetTutorialStep());
    UpgradeEffectText::Bind(info,
                            {_lableTitle.get(), _lableDesc.get(), _textureUpgradeIcon.get(), _defaultIcon.get(),
                             _spriteUpgradeType.get()},
                            this, _description);
    const BigDecimal cost = info.Cost();
    // A zero cost is also labelled as free, but only isTutorial lets CoinUpgrade skip the balance
    // check and the payment.
    const std::string costText =
        isTutorial || cost == BigDecimal(0) ? LocalizeUtility::Localize("Tutorial_FreeBtn") : cost.ToUnitString();
    for (const auto& label : _labelCosts) GameObjectUtility::SafeText(label.get(), costText);
    _cashCost = GemPrice(cost);
    GameObjectUtility::SafeText(_labelCashCost.get(), _cashCost ? std::to_string(*_cashCost) : std::string());
    // Binding hides the gem offer, so a caller that wants it has to call ShowCashUpgrade after
    // Init.
    Refresh(true);
}

const StageUpgradeInfo* RestaurantUpgradeItem::LiveInfo() const {
    const Stage* stage = Stage::Instance_noneCreate();
    // The upgrade pointer may dangle once its stage is replaced, so the owning manager is compared
    // first. _owner serves only for this comparison and is not dereferenced.
    if (!_stageUpgradeInfo || !stage || stage->StageUpgradeManager() != _owner) return nullptr;
    return _stageUpgradeInfo;
}

void RestaurantUpgradeItem::Refresh(bool isHideCashUpgrade) {
    const StageUpgradeInfo* info = LiveInfo();
    // A tutorial row is enabled whatever the coin balance, in line with CoinUpgrade, which charges
    // it nothing.
    const bool enabled = isTutorial || (info && info->IsAbleUpgrade());
    GameObjectUtility::SafeSetActive(_btnEnableUpgrade, enabled);
    GameObjectUtility::SafeSetActive(_btnDisableUpgrade, !enabled);
    GameObjectUtility::SafeSetActive(_objectReddot, false);
    // False leaves the gem offer as it is; it does not show it.
    if (isHideCashUpgrade) ShowCashUpgrade(false);
}

void RestaurantUpgradeItem::ShowCashUpgrade(bool isShow) {
    // A row without a gem price cannot show the offer, even when asked to.
    if (isShow && !_cashCost) isShow = false;
    if (_objectCashUpgrade && _objectCashUpgrade->activeSelf() != isShow) _objectCashUpgrade->SetActive(isShow);
}

void RestaurantUpgradeItem::CoinUpgrade() {
    const StageUpgradeInfo* info = LiveInfo();
    Stage* stage = Stage::Instance_noneCreate();
    if (!info || !stage || info->IsUpgraded()) return;
    const BigDecimal cost = info->Cost();
    // Read before Upgrade, which clears isTutorial; reading it afterwards would charge for the
    // free upgrade.
    const bool free = isTutorial;
    if (!free && stage->CurrentCoin() < cost) return;
    const std::string bought = "upgrade bought: " + UpgradeEffectText::TimelineName(*info);
    Upgrade();
    if (!free) stage->DecreaseCoin(cost);
    StageTimeline::WithCoins(bought + (free ? " for nothing (tutorial)" : " for " + cost.ToUnitString()));
}

void RestaurantUpgradeItem::CashUpgrade() {
    const StageUpgradeInfo* info = LiveInfo();
    if (!info || info->IsUpgraded() || !_cashCost) return;
    // Copied because Upgrade notifies the popup: if that rebinds this row, _cashCost would already
    // hold another upgrade's price when the gems are taken.
    const int64_t cost = *_cashCost;
    AccountManager& account = AccountManager::Instance();
    if (account.Cash() < cost) {
        // Too few gems leads to the notice and leaves the upgrade, the account and the tutorial
        // untouched.
        if (PanelPopupMovShopBuy* notice = PrefabManager::Instance().Get<PanelPopupMovShopBuy>())
            UIPopupPanelManager::PlayPopup(notice, false, UIPopupLevel::Bottom, true);
        return;
    }
    // The bought flag reaches the stage save file before the gems leave the account, so that
    // a run stopped in between never loses gems without the upgrade.
    const std::string bought = "upgrade bought: " + UpgradeEffectText::TimelineName(*info);
    Upgrade();
    if (Stage* stage = Stage::Instance_noneCreate(); stage && stage->StageSaveData()) stage->StageSaveData()->Flush();
    account.DecreaseCash(cost);
    StageTimeline::WithGems(bought + " for " + std::to_string(cost) + " gems");
    // Comes after the payment, so that the main screen can show the reduced balance.
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->Refresh(true);
}

// Takes no payment and tests neither the balance nor the bought flag; CoinUpgrade and CashUpgrade
// do so before calling it, and any other caller must do the same.
void RestaurantUpgradeItem::Upgrade() {
    const StageUpgradeInfo* info = LiveInfo();
    Stage* stage = Stage::Instance_noneCreate();
    if (!info || !stage) return;
    info->SetUpgraded(true);
    if (isTutorial) {
        TutorialManager& tutorial = TutorialManager::Instance();
        tutorial.TutoScreenInit();
        // The current step picks the one that follows: eOpenPanelUpgrade2 leads to
        // eClosePanelUpgrade2, anything else to eClosePanelUpgrade.
        const bool second = tutorial.GetTutorialStep() == static_cast<int>(Step::eOpenPanelUpgrade2);
        tutorial.SetTutorialStep(second ? Step::eClosePanelUpgrade2 : Step::eClosePanelUpgrade, 0);
        isTutorial = false;
    }
    UpgradeEffectText::ApplyEffect(*info);
    stage->ProcessUpgrade();
    PanelPopupRestaurantUpgrade* popup = PrefabManager::Instance().Get<PanelPopupRestaurantUpgrade>();
    if (GameObjectUtility::IsSafeActive(popup)) popup->ProcessUpgrade();
}
