/*
 * Fills the upgrade popup from the stage's offers and keeps its rows, prices and tutorial steps in
 * line with play. Opening fetches the upgrade manager and builds the list; a purchase builds it
 * again, while Refresh keeps the existing rows and updates them in place. Build leaves the offers,
 * their costs and their rows in members that the affordability check and the cash offer read
 * afterwards. The tutorial step is moved on before the first build, because Build looks at it to
 * decide whether a button is to be pointed out.
 */
#include "ui/screens/PanelPopupRestaurantUpgrade.h"

#include <algorithm>
#include <string>

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "platform/engine/World.h"
#include "simulation/Stage.h"
#include "simulation/StageUpgradeGroupInfo.h"
#include "simulation/StageUpgradeInfo.h"
#include "simulation/StageUpgradeManager.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/FlyEffects.h"
#include "ui/screens/GridRows.h"
#include "ui/screens/PanelMain.h"

using Step = TutorialManager::eTutorialStep;
using BigDecimal = ProjectQZR::Shared::BigDecimal;

namespace {
bool AtStep(Step step) { return TutorialManager::Instance().GetTutorialStep() == static_cast<int>(step); }
}  // namespace

void PanelPopupRestaurantUpgrade::Awake() {
    for (const auto& button : {_btnClose, _btnBack})
        GameObjectUtility::SafeSetClickEvent(button.get(), {this, [this](engine::GameObject*) { OutNow(false); }});
    GameObjectUtility::SafeSetActive(_baseObjectRestaurantUpgradeItem.get(), false);
}

void PanelPopupRestaurantUpgrade::OnIn(bool) {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (AtStep(Step::eFirstUpgrade))
        tutorial.SetTutorialStep(Step::eOpenPanelUpgrade, 0);
    else if (AtStep(Step::eSecondUpgrade))
        tutorial.SetTutorialStep(Step::eOpenPanelUpgrade2, 0);
    // Paired with the Release in OnOut, which passes the same panel.
    FlyEffects::Hold(this);
    const Stage* stage = Stage::Instance_noneCreate();
    // Without a stage the manager is null, and Build then lists nothing and shows the empty
    // notice.
    _stageUpgradeManager = stage ? stage->StageUpgradeManager() : nullptr;
    if (engine::GameObject* tutorialButton = Build(true)) tutorial.TutoscreenUpdate(tutorialButton, true, true, 0.5f);
    if (!AnyAffordable()) ShowFirstRowCashOffer();
}

engine::GameObject* PanelPopupRestaurantUpgrade::Build(bool findTutorialRow) {
    // Each cost is read once: an upgrade's cost is made from its table text on every read.
    std::vector<std::pair<BigDecimal, const StageUpgradeInfo*>> offers;
    if (_stageUpgradeManager)
        for (const auto& entry : _stageUpgradeManager->StageUpgradeGroupInfos())
            for (const StageUpgradeInfo* info : entry.second.GetActiveStageUpgradeInfos()) offers.emplace_back(info->Cost(), info);
    // Stable, so offers of equal cost keep the order in which the groups gave them: costs 50, 20,
    // 50 from offers A, B, C come out as B, A, C.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _stageUpgradeInfos.clear();
    m_costs.clear();
    // Split into two lists that share an index: m_costs[i] is the price of _stageUpgradeInfos[i],
    // which AnyAffordable relies on.
    for (const auto& [cost, info] : offers) {
        m_costs.push_back(cost);
        _stageUpgradeInfos.push_back(info);
    }

    engine::Transform* grid = _gridUpgradeItemList ? &_gridUpgradeItemList->transform() : nullptr;
    GridRows::Clear(grid);
    m_rows.clear();
    engine::GameObject* tutorialButton = nullptr;
    const bool tutorialStep = findTutorialRow && (AtStep(Step::eOpenPanelUpgrade) || AtStep(Step::eOpenPanelUpgrade2));
    for (const StageUpgradeInfo* info : _stageUpgradeInfos) {
        // Without a template or a grid no row is made, but the offers stay listed and still count
        // as affordable or not.
        if (!_baseObjectRestaurantUpgradeItem || !grid) break;
        engine::GameObject* copy = engine::Instantiate(&_baseObjectRestaurantUpgradeItem->gameObject(), grid);
        // A failed copy is skipped, so m_rows can be shorter than the offer list and a row's index
        // need not match its offer's.
        if (!copy) continue;
        copy->SetName(std::to_string(info->ID()));
        GridRows::Attach(*copy, grid);
        RestaurantUpgradeItem* row = copy->GetComponent<RestaurantUpgradeItem>();
        // The template was switched off in Awake, so its copy has to be switched on here.
        copy->SetActive(true);
        row->Init(*info);
        m_rows.emplace_back(row);
        // If several rows are tutorial rows, the last one's button is returned.
        if (tutorialStep && row->isTutorial) tutorialButton = row->GetBtnEnableUpgrade();
    }
    if (_gridUpgradeItemList) _gridUpgradeItemList->Reposition();
    if (_scrollViewUpgradeItemList) _scrollViewUpgradeItemList->ResetPosition();
    GameObjectUtility::SafeSetActive(_gridUpgradeItemList.get(), !_stageUpgradeInfos.empty());
    GameObjectUtility::SafeSetActive(_empty, _stageUpgradeInfos.empty());
    return tutorialButton;
}

// Walks the offers, not the rows, so an offer whose row could not be made still counts. A cost
// equal to the balance is affordable: 100 coins cover a cost of 100. An empty list gives false,
// and the callers then find no first row to put an offer on.
bool PanelPopupRestaurantUpgrade::AnyAffordable() const {
    const Stage* stage = Stage::Instance_noneCreate();
    if (!stage) return false;
    const BigDecimal coins = stage->CurrentCoin();
    for (size_t i = 0; i < _stageUpgradeInfos.size(); ++i)
        if (!_stageUpgradeInfos[i]->IsUpgraded() && coins >= m_costs[i]) return true;
    return false;
}

// The rows follow the cost order, so the first one belongs to the cheapest offer that got a row.
void PanelPopupRestaurantUpgrade::ShowFirstRowCashOffer() {
    if (!m_rows.empty() && m_rows.front()) m_rows.front()->ShowCashUpgrade(true);
}

void PanelPopupRestaurantUpgrade::ProcessUpgrade() {
    // The returned button is not needed here: after a purchase the tutorial points at the close
    // button, and that only in a close-panel step.
    Build(false);
    if (!AnyAffordable()) ShowFirstRowCashOffer();
    if (AtStep(Step::eClosePanelUpgrade) || AtStep(Step::eClosePanelUpgrade2))
        TutorialManager::Instance().TutoscreenUpdate(_btnClose.get(), true, true, 0.1f);
}

void PanelPopupRestaurantUpgrade::Refresh() {
    if (m_rows.empty()) return;
    for (const auto& row : m_rows)
        if (row) row->Refresh(false);
    // Comes after the rows' own refresh so that this call decides the offer's final state. It can
    // also hide the offer again, which the opening and the purchase need not do because they start
    // from new rows.
    if (m_rows.front()) m_rows.front()->ShowCashUpgrade(!AnyAffordable());
}

void PanelPopupRestaurantUpgrade::OnUpdate() {
    if (const Stage* stage = Stage::Instance_noneCreate())
        GameObjectUtility::SafeText(_labelCoin.get(), stage->CurrentCoin().ToUnitString());
    if (widgets::Label* rate = _labelCoinRate.get()) {
        const PanelMain* main = PrefabManager::Instance().Find<PanelMain>();
        // With no main panel the boost counts as 1, which disables the rate label; a boost of 1.5
        // enables it.
        const float boost = main ? main->AdBoostRate() : 1.0f;
        rate->SetEnabled(boost > 1);
        if (boost > 1) rate->text = Utility::SafeStringFormat("x{0}", boost);
    }
}

void PanelPopupRestaurantUpgrade::OnOut(bool) {
    TutoClose();
    FlyEffects::Release(this);
    if (PanelMain* main = PrefabManager::Instance().Find<PanelMain>()) main->RefreshQuickUpgrade();
}

// Does nothing outside the two close-panel steps, so closing the popup at another time leaves the
// tutorial where it is.
void PanelPopupRestaurantUpgrade::TutoClose() {
    TutorialManager& tutorial = TutorialManager::Instance();
    if (AtStep(Step::eClosePanelUpgrade)) {
        tutorial.SetTutorialStep(Step::eTapAlbaBox, 0);
        tutorial.TutoscreenRestore();
    } else if (AtStep(Step::eClosePanelUpgrade2)) {
        tutorial.SetTutorialStep(Step::eTapTableBox, 0);
        tutorial.TutoscreenRestore();
    }
}
