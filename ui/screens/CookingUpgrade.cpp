/*
 * Binds a bubble to one menu board and redraws it from that board's BuildingGroup. Init stores the
 * board, fills in the name, calls Refresh and picks the tail for the board's side; Update then
 * keeps the bubble in place while the board exists. A purchase runs through ClickLevelUp, which
 * redraws first, then plays effects and band rewards, and last lets TutorialCheck advance the
 * tutorial. The group is fetched through the board each time, so a vanished board yields null
 * instead of a stale pointer.
 */
#include "ui/screens/CookingUpgrade.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/Utility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Table.h"
#include "refdata/CReferenceManager.h"
#include "core/numbers/TuningScale.h"
#include "simulation/BuildingGroup.h"
#include "simulation/BuildingGroupLevelUpRewardType.h"
#include "simulation/FXMoveManager.h"
#include "simulation/GameConfigManager.h"
#include "simulation/Stage.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/screens/AutoPressButton.h"
#include "ui/screens/PanelBuilding.h"
#include "ui/screens/PanelMain.h"

namespace {

using Step = TutorialManager::eTutorialStep;

int TutorialStep() { return TutorialManager::Instance().GetTutorialStep(); }
void SetStep(Step step) { TutorialManager::Instance().SetTutorialStep(step, 0); }

template <class T>
void ShowAll(const std::vector<engine::Ref<T>>& list, bool show) {
    for (const engine::Ref<T>& item : list) GameObjectUtility::SafeSetActive(item, show);
}

template <class T>
void SetTexts(const std::vector<engine::Ref<widgets::Label>>& labels, const T& text) {
    for (const engine::Ref<widgets::Label>& label : labels) GameObjectUtility::SafeText(label.get(), text);
}

}  // namespace

BuildingGroup* CookingUpgrade::GetBuildingGroup() const {
    BuildingMenu* menu = _buildingMenu.get();
    return menu ? menu->Group() : nullptr;
}

void CookingUpgrade::Awake() {
    GameObjectUtility::SafeSetClickEvent(_block.get(), {this, [this](engine::GameObject*) { gameObject().SetActive(false); }});
    // ClickLevelUp's result goes back to the button, telling it whether the press bought
    // something.
    if (AutoPressButton* button = _btnEnableLevelUp.get()) button->onTouch = {this, [this] { return ClickLevelUp(); }};
}

void CookingUpgrade::Init(BuildingMenu& menu) {
    // The board must be stored before the other Init runs, because that one calls SetPosition,
    // which gives up without a board.
    _buildingMenu = engine::Ref<BuildingMenu>(&menu);
    Init(&menu.gameObject());
    if (BuildingGroup* group = GetBuildingGroup()) {
        const auto& references = YARQ::ReferenceTable::References();
        const auto* dish = references.FindRefCooking(group->ProducibleCookingID());
        SetTexts(_labelCookingNames, dish ? LocalizeUtility::LocalizeOrTerm(dish->CookingName()) : std::string());
    }
    Refresh();
    // Reward lines left showing by an earlier binding are hidden before the bubble is used for
    // this board.
    ShowAll(_rewardObjects, false);
    // The board's side doubles as the index into both tail lists, so they must be ordered like
    // UIPositionType; the tail at that index is shown and the others are hidden.
    const size_t side = static_cast<size_t>(menu.UIPosition());
    for (const auto* tails : {&_activeTails, &_levelUpTails})
        for (size_t i = 0; i < tails->size(); ++i) GameObjectUtility::SafeSetActive((*tails)[i], i == side);
}

void CookingUpgrade::Init(engine::GameObject* target) {
    SetTarget(target);
    SetPosition();
}

// Redraws everything that depends on the level or the coin balance. Without a group or a stage it
// leaves the bubble as it was.
void CookingUpgrade::Refresh() {
    BuildingGroup* group = GetBuildingGroup();
    Stage* stage = Stage::Instance_noneCreate();
    if (!group || !stage) return;
    const int level = group->CurrentLevel();
    // The opening view and the level-up view exclude each other; the group's active state picks
    // one.
    GameObjectUtility::SafeSetActive(_acitveObject, !group->IsActive());
    GameObjectUtility::SafeSetActive(_levelUpObject, group->IsActive());
    GameObjectUtility::SafeText(_labelLevel.get(), LocalizeUtility::LocalizeFormat("Cooking_LevelupPopup_Level", level));
    SetTexts(_labelSellPrices, group->CalcCookingSellPrice().ToUnitString());
    SetTexts(_labelTimes, Utility::SafeStringFormat("{0}", group->CurrentCookingTime()));
    const auto* next = group->FindNextRefBuildingGroupLevel(level);
    // The gem icon appears only when a next level row exists and grants gems, so it also hides
    // when there is no further row.
    GameObjectUtility::SafeSetActive(_cash, next && next->Gem() > 0);
    // An unopened dish shows its opening price, an open one the price of its next level; the
    // affordability test below uses the same figure.
    const BuildingGroup::BigDecimal cost = group->IsActive() ? group->CurrentLevelUpCost() : group->ActiveCost();
    SetTexts(_labelLevelUpCosts, cost.ToUnitString());
    for (const engine::Ref<widgets::Table>& table : _tableLevelUpCosts)
        if (table) table->Reposition();
    const bool atMax = group->IsMaxLevel();
    GameObjectUtility::SafeSetActive(_levelUpMaxObject, atMax);
    GameObjectUtility::SafeSetActive(_starMax, atMax);
    GameObjectUtility::SafeSetActive(_gaugeMax, atMax);
    GameObjectUtility::SafeSetActive(_gaugeNormal, !atMax);
    // At the maximum both purchase buttons and the stars go away and the gauges are full; the band
    // arithmetic below is not needed.
    if (atMax) {
        GameObjectUtility::SafeSetActive(_levelUpEnableObject, false);
        GameObjectUtility::SafeSetActive(_levelUpDisableObject, false);
        ShowAll(_stars, false);
        for (const auto& gauge : _levelUpGauges)
            if (gauge) gauge->fillAmount = 1;
    } else {
        // A balance exactly equal to the cost is enough.
        const bool affordable = cost <= stage->CurrentCoin();
        GameObjectUtility::SafeSetActive(_levelUpEnableObject, affordable);
        GameObjectUtility::SafeSetActive(_levelUpDisableObject, !affordable);
        const auto* band = group->FindRefBuildingGroupLevel(level);
        const int starSlots = group->MaxStarCount();
        const int lit = band ? band->StarCnt() : 0;
        // With a maximum of 5 stars and a band worth 2, the first five slots show and the first
        // two of them are lit. Slots beyond the maximum are hidden, and a shorter _starOns list is
        // tolerated.
        for (size_t i = 0; i < _stars.size(); ++i) {
            GameObjectUtility::SafeSetActive(_stars[i], static_cast<int>(i) < starSlots);
            if (i < _starOns.size()) GameObjectUtility::SafeSetActive(_starOns[i], static_cast<int>(i) < lit);
        }
        // The share of the band's levels reached; at the band's first level it may be 0 or
        // below, and it never reaches 1 inside the band.
        const float fill = band ? static_cast<float>(level - band->StartLevel()) /
                                      static_cast<float>(band->EndLevel() - band->StartLevel() + 1)
                                : 0.0f;
        // For a band from 10 to 24, level 17 gives 7 / 15, about 0.47, and level 24 gives 14 / 15.
        // The clamp turns a value below zero into an empty gauge.
        for (const auto& gauge : _levelUpGauges)
            if (gauge) gauge->fillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
    // The grid is laid out last, once the stars have their final visibility.
    if (widgets::Grid* grid = _starGrid.get()) grid->Reposition();
}

// Makes one purchase and returns false when the tutorial forbids it, the group is gone or the
// group refuses. Refresh follows a successful purchase at once, so the new level and cost are on
// screen before the effect plays.
bool CookingUpgrade::ClickLevelUp() {
    BuildingGroup* group = GetBuildingGroup();
    if (!group) return false;
    const int step = TutorialStep();
    // Two tutorial steps block buying entirely. During eClickToEat buying still works at level 4,
    // which leads to 5, and is then blocked.
    if (step == static_cast<int>(Step::eOpenBuildingBox) || step == static_cast<int>(Step::eShowUICoin) ||
        (step == static_cast<int>(Step::eClickToEat) && group->CurrentLevel() > 4))
        return false;
    if (!group->IsActive()) {
        if (!group->TryBuildingGroupActive()) return false;
        Refresh();
        group->PlayLevelUpFX(true);
    } else {
        if (!group->TryBuildGroupLevelUp()) return false;
        Refresh();
        group->PlayLevelUpFX(true);
        const int level = group->CurrentLevel();
        // The level was read after the purchase, so this holds just when the new level is the
        // first of its band; later levels in the band grant nothing here.
        if (const auto* band = group->FindRefBuildingGroupLevel(level); band && band->StartLevel() == level) {
            if (band->Gem() > 0) FlyGems();
            ShowReward(0, band->BonusType1(), band->BonusValue1());
            ShowReward(1, band->BonusType2(), band->BonusValue2());
        }
        if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>()) main->UpdateStageComplete();
    }
    // Reached only after a successful purchase, so the tutorial sees the level that was just
    // bought.
    TutorialCheck();
    return true;
}

// Sends a gem from the bubble's gem icon to the main screen's counter. Refresh may just have
// hidden that icon, but its position still serves as the start.
void CookingUpgrade::FlyGems() {
    PanelMain* main = PrefabManager::Instance().Get<PanelMain>();
    engine::GameObject* from = _cash.get();
    if (!main || !from) return;
    FXMoveManager& flights = FXMoveManager::Instance();
    engine::GameObject* gem = nullptr;
    // With the flights off nothing flies: no copy is made that nobody would destroy.
    if (!flights.IsOffFx())
        if (engine::GameObject* source = main->GetCashFx()) gem = engine::Instantiate(source);
    // The callback holds a Ref rather than the raw pointer, so a main screen that disappears
    // during the flight is noticed on arrival.
    engine::Ref<PanelMain> mainRef(main);
    flights.AddFX(gem, from->transform().position(), main->GetCashPos(), {main, [mainRef] {
                      if (PanelMain* arrived = mainRef.get()) {
                          arrived->PlayCashHitFX();
                          arrived->Refresh(true);
                      }
                  }});
}

// Fills one bonus line. A negative type means the band has no bonus there, so the line is hidden
// and the hide timer is left alone. A type matching neither case below shows the line with its
// previous text.
void CookingUpgrade::ShowReward(size_t line, int type, int value) {
    if (line >= _rewardObjects.size()) return;
    if (type < 0) {
        GameObjectUtility::SafeSetActive(_rewardObjects[line], false);
        return;
    }
    GameObjectUtility::SafeSetActive(_rewardObjects[line], true);
    widgets::Label* label = line < _rewardLabels.size() ? _rewardLabels[line].get() : nullptr;
    if (type == static_cast<int>(BuildingGroupLevelUpRewardType::OpenCookingTable)) {
        GameObjectUtility::SafeText(label, LocalizeUtility::Localize("Cooking_Bonus_Desc_02"));
    } else if (type == static_cast<int>(BuildingGroupLevelUpRewardType::CookingSellPrice)) {
        GameObjectUtility::SafeText(label, LocalizeUtility::LocalizeFormat("Cooking_Bonus_Desc_01",
                                                                           TuningScale::PercentTenThousandths(value)));
    }
    // Both lines share one timer. When the second line is shown it restarts the wait, so the two
    // disappear together.
    if (_hideRewardObjectCoroutine) StopCoroutine(_hideRewardObjectCoroutine);
    _hideRewardObjectCoroutine = StartCoroutine(HideRewardObject());
}

engine::Routine CookingUpgrade::HideRewardObject() {
    co_await engine::WaitForSeconds(RewardShowSeconds);
    ShowAll(_rewardObjects, false);
    // Clearing the handle keeps a later ShowReward from stopping a routine that has already ended.
    _hideRewardObjectCoroutine = {};
}

// Advances the tutorial after a purchase. The waiting steps compare the level for equality, so the
// check has to run after each single level; a missing group counts as level 0 and matches none of
// them.
void CookingUpgrade::TutorialCheck() {
    BuildingGroup* group = GetBuildingGroup();
    const int level = group ? group->CurrentLevel() : 0;
    switch (static_cast<Step>(TutorialStep())) {
        case Step::eOpenPanelBuilding:
            // Only the hint closes here; the step itself stays unchanged.
            CloseBuildingTutorial();
            break;
        case Step::eBuildingLevelUp:
            CloseBuildingTutorial();
            SetStep(Step::eClickToEat);
            break;
        case Step::eWait6Level:
            if (level != 6) break;
            CloseBuildingTutorial();
            SetStep(Step::eFirstUpgrade);
            break;
        case Step::eWait10Level:
            // Reaching 10 leads straight to the wait for 13, with the building hint left as it is.
            if (level == 10) SetStep(Step::eWait13Level);
            break;
        case Step::eWait13Level:
            if (level != 13) break;
            CloseBuildingTutorial();
            SetStep(Step::eSecondUpgrade);
            break;
        case Step::eWait25Level:
            if (level != 25) break;
            CloseBuildingTutorial();
            // BtnStageComplete::UpdateProgress acts on this step when it next runs, opening the
            // tutorial screen and moving the step on.
            SetStep(Step::eChapter1Complete);
            break;
        default:
            break;
    }
}

void CookingUpgrade::CloseBuildingTutorial() {
    if (PanelBuilding* panel = PrefabManager::Instance().Get<PanelBuilding>()) panel->CloseBuildingTutorial();
}

void CookingUpgrade::Update() {
    // A bubble whose menu board has gone has nothing left to show.
    if (!_buildingMenu) {
        gameObject().SetActive(false);
        return;
    }
    SetPosition();
}

// Places the bubble over its target, shifts it by the board's offset and slides the tail. If the
// board or target is missing, or PlaceOver fails, the remaining adjustments are skipped.
void CookingUpgrade::SetPosition() {
    BuildingMenu* menu = _buildingMenu.get();
    engine::GameObject* target = Target();
    if (!menu || !target || !PlaceOver(target->transform().position(), false)) return;
    const engine::Vector2 offset = menu->UIOffset();
    // Read after PlaceOver, since the board's offset is added to the position that call leaves
    // behind.
    engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, 0});
    if (GameConfigManager* config = GameConfigManager::Instance_noneCreate()) transform().SetLocalScale(config->MenuSize());
    const auto side = menu->UIPosition();
    const size_t index = static_cast<size_t>(side);
    for (const auto* tails : {&_activeTails, &_levelUpTails}) {
        if (index >= tails->size() || !(*tails)[index]) continue;
        engine::Transform& tail = (*tails)[index]->transform();
        engine::Vector3 local = tail.localPosition();
        // On the left or right side the tail slides vertically, otherwise horizontally, by the
        // negated offset: 30 puts it at -30 on that axis. The other coordinates stay as they were.
        if (side == UIPositionType::Left || side == UIPositionType::Right)
            local.y = -menu->UITailOffset();
        else
            local.x = -menu->UITailOffset();
        tail.SetLocalPosition(local);
    }
}
