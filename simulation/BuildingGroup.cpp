/*
 * Runs the levels, prices and tables of one dish group. Levels, costs and multiples are held in
 * the stage save and read from it on each call, while the group itself keeps references to its
 * buildings and level rows. Buildings are added, then sorted, then Init loads the rows and applies
 * the saved states; opening tables and finding levels rely on that sorting. Buying the group or a
 * level checks the coins first, then updates the save, opens tables and takes the coins.
 */
#include "simulation/BuildingGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/sound/AudioManager.h"
#include "core/singletons/CSingleton.h"
#include "online/services/AccountManager.h"
#include "platform/engine/Log.h"
#include "refdata/CReferenceManager.h"
#include "core/numbers/TuningScale.h"
#include "simulation/Building.h"
#include "simulation/BuildingGroupLevelUpRewardType.h"
#include "simulation/BuildingMenu.h"
#include "simulation/Stage.h"
#include "simulation/StageTimeline.h"
#include "simulation/TutorialManager.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;

using YARQ::ReferenceTable::References;

// A table multiple in 1/1000000 as the single-precision factor the formulas use.
float Multiple(int64_t value) { return TuningScale::PercentTenThousandths(value); }

}  // namespace

BuildingGroup::BuildingGroup(Stage* stage, const CRefBuildingGroup* refData) : _stage(stage), _refData(refData) {}

// This and the accessors below need the stage's save data to be loaded already.
int BuildingGroup::CurrentLevel() const { return _stage->StageSaveData()->GetGroupLevel(ID()); }
BuildingGroup::BigDecimal BuildingGroup::CurrentLevelUpCost() const {
    return _stage->StageSaveData()->GetGroupLevelUpCost(ID());
}
BuildingGroup::BigDecimal BuildingGroup::CurrentCookingSellPrice() const {
    return _stage->StageSaveData()->GetGroupCookingSellPrice(ID());
}
float BuildingGroup::CrrentCookingSellPriceMultiple() const {
    return _stage->StageSaveData()->GetGroupCookingSellPriceMultiple(ID());
}
float BuildingGroup::CurrentCookingTimeMultiple() const {
    return _stage->StageSaveData()->GetGroupCookingTimeMultiple(ID());
}

// Rounds up after all multiples: a saved price of 15 with a stage multiple of 1.5 and a group
// multiple of 1.5 gives 33.75, sold at 34.
BuildingGroup::BigDecimal BuildingGroup::CalcCookingSellPrice() const {
    const float multiple = _stage->CurrentTotalCookingSellPriceMultiple() * CrrentCookingSellPriceMultiple();
    BigDecimal price = CurrentCookingSellPrice() * BigDecimal(static_cast<double>(multiple));
    return price.Ceiling();
}

float BuildingGroup::CurrentCookingTime() const {
    const auto* cooking = References().FindRefCooking(ProducibleCookingID());
    if (!cooking) return 0;
    const float multiple = _stage->CurrentTotalCookingTimeMultiple() * CurrentCookingTimeMultiple();
    const float seconds = TuningScale::TenThousandths(cooking->CookingTimeSec()) * multiple;
    // Rounds up to a tenth of a second: 1.25 becomes ceil(12.5) = 13 tenths, so 1.3.
    return std::ceil(seconds * 10) * 0.1f;
}

// Judges by the first table alone, which after sorting has the lowest Order and is opened first. A
// table still in its box counts as active here, but not in ActiveCount.
bool BuildingGroup::IsActive() const {
    if (_cookingTableBuildings.empty()) return false;
    const Building* first = _cookingTableBuildings.front().get();
    return first && first->State() != BuildingState::Deactivate;
}

int BuildingGroup::ActiveCount() const {
    int count = 0;
    for (const engine::Ref<Building>& table : _cookingTableBuildings)
        if (table && table->State() == BuildingState::Activate) ++count;
    return count;
}

// The last row holds the highest band because Init sorts by StartLevel; before Init, or without
// rows, the maximum is 0.
int BuildingGroup::MaxLevel() const {
    return _refBuildingGroupLevels.empty() ? 0 : _refBuildingGroupLevels.back()->EndLevel();
}

bool BuildingGroup::IsAbleLevelUp() const {
    if (IsMaxLevel() || !IsActive()) return false;
    return CurrentLevelUpCost() <= _stage->CurrentCoin();
}

bool BuildingGroup::IsAbleActive() const { return !IsActive() && ActiveCost() <= _stage->CurrentCoin(); }

// Every building gets its link to the group, but only cooking tables and the menu are kept here; a
// later menu replaces an earlier one.
void BuildingGroup::AddBuilding(Building* building) {
    building->SetGroup(this);
    if (building->Type() == BuildingType::CookingTable) _cookingTableBuildings.emplace_back(building);
    else if (building->Type() == BuildingType::Menu) _menuBuilding = building;
}

// Puts tables of equal Order side by side, which OpenNextCookingTable needs to open them together.
// Equal ones keep the order they were added in, and a destroyed table sorts as 0.
void BuildingGroup::SortingBuilding() {
    std::stable_sort(_cookingTableBuildings.begin(), _cookingTableBuildings.end(),
                     [](const engine::Ref<Building>& a, const engine::Ref<Building>& b) {
                         return (a ? a->Order() : 0) < (b ? b->Order() : 0);
                     });
}

// The rows come first because the clamp needs MaxLevel, and the clamp comes before the buildings
// apply their states. The rows stay owned by the reference tables; clearing the list lets Init run
// again without duplicates.
void BuildingGroup::Init() {
    _refBuildingGroupLevels.clear();
    if (const auto* rows = References().FindRefBuildingGroupLevel(LevelID()))
        for (const auto& row : *rows) _refBuildingGroupLevels.push_back(row.get());
    std::stable_sort(_refBuildingGroupLevels.begin(), _refBuildingGroupLevels.end(),
                     [](const CRefBuildingGroupLevel* a, const CRefBuildingGroupLevel* b) {
                         return a->StartLevel() < b->StartLevel();
                     });
    ClampSavedLevel();
    for (const engine::Ref<Building>& table : _cookingTableBuildings)
        if (table) table->Init();
    if (_menuBuilding) _menuBuilding->Init();
}

void BuildingGroup::ClampSavedLevel() {
    const int level = CurrentLevel();
    // With a maximum of 100, a saved 120 becomes 100 and -3 becomes 0; without level rows any
    // saved level becomes 0.
    const int clamped = std::clamp(level, 0, MaxLevel());
    if (clamped == level) return;
    engine::Log::Warning("stage save: group " + std::to_string(ID()) + " has the level " + std::to_string(level) +
                         "; it is kept at " + std::to_string(clamped));
    _stage->StageSaveData()->SetGroupLevel(ID(), clamped, false);
}

// Too few coins return false before anything is changed; an exact amount is enough.
bool BuildingGroup::TryBuildingGroupActive() {
    if (ActiveCost() > _stage->CurrentCoin()) return false;
    _stage->StageSaveData()->SetGroupLevel(ID(), CurrentLevel() + 1, true);
    TutorialManager& tutorial = TutorialManager::Instance();
    // The tutorial moves on before the box appears, and only from the step that waits for this
    // purchase.
    if (tutorial.GetTutorialStep() == static_cast<int>(TutorialManager::eTutorialStep::eOpenPanelBuilding))
        tutorial.SetTutorialStep(TutorialManager::eTutorialStep::eTapBuildingBox, 0);
    OpenNextCookingTable();
    _stage->DecreaseCoin(ActiveCost());
    StageTimeline::WithCoins("dish opened: " + Name() + " for " + ActiveCost().ToUnitString());
    return true;
}

bool BuildingGroup::TryBuildGroupLevelUp() {
    if (CurrentLevelUpCost() > _stage->CurrentCoin()) return false;
    if (CurrentLevel() == MaxLevel()) return false;
    // Copied before the save changes, because the next cost overwrites it below. With a cost of 15
    // and a multiple of 1.5, ceil(22.5) = 23 is stored for the next level and 15 is taken now.
    const BigDecimal cost = CurrentLevelUpCost();
    const int level = CurrentLevel() + 1;
    StageSaveData& save = *_stage->StageSaveData();
    save.SetGroupLevel(ID(), level, true);
    const CRefBuildingGroupLevel* row = FindRefBuildingGroupLevel(level);
    // The reward is given only on the first level of a band: with bands 1-10 and 11-25, reaching
    // 11 pays it and 12 does not, though both use the second row's multiples.
    const bool bandStarts = row && row->StartLevel() == level;
    // Must run before the price is worked out, since it may set the reward multiple used there.
    if (bandStarts) ApplyReward(row->Gem(), row->BonusType1(), row->BonusValue1(), row->BonusType2(), row->BonusValue2());
    if (row) {
        BigDecimal nextCost = cost * BigDecimal(static_cast<double>(Multiple(row->CostMultiple())));
        save.SetGroupLevelUpCost(ID(), nextCost.Ceiling(), false);
        // Builds on the stored price, so a one-time reward lasts: 10 with a revenue multiple of
        // 1.5 and a reward of 2 is stored as 30, and later levels grow from 30.
        BigDecimal nextPrice = CurrentCookingSellPrice() *
                               BigDecimal(static_cast<double>(Multiple(row->RevenueMultiple()))) *
                               BigDecimal(_currentCookingSellPriceRewardMultiple);
        save.SetGroupCookingSellPrice(ID(), nextPrice.Ceiling(), true);
    }
    _stage->DecreaseCoin(cost);
    // Back to neutral, so the reward does not multiply the next level's price again.
    _currentCookingSellPriceRewardMultiple = 1;
    const std::string gems = bandStarts && row->Gem() > 0 ? ", " + std::to_string(row->Gem()) + " gems won" : "";
    StageTimeline::WithCoins("level-up: " + Name() + " to level " + std::to_string(level) + " for " + cost.ToUnitString() + gems);
    return true;
}

// Handles both bonus slots alike and ignores other types. The price bonus is only noted here, for
// the caller to apply; if both slots hold one, the second replaces the first.
void BuildingGroup::ApplyReward(int64_t cash, int bonusType1, int bonusValue1, int bonusType2, int bonusValue2) {
    if (cash > 0) AccountManager::Instance().IncreaseCash(cash);
    for (auto [type, value] : {std::pair{bonusType1, bonusValue1}, std::pair{bonusType2, bonusValue2}}) {
        if (type == static_cast<int>(BuildingGroupLevelUpRewardType::CookingSellPrice))
            _currentCookingSellPriceRewardMultiple = TuningScale::PercentTenThousandths(value);
        else if (type == static_cast<int>(BuildingGroupLevelUpRewardType::OpenCookingTable))
            OpenNextCookingTable();
    }
}

// Boxes the next hidden tables that share one Order. With hidden tables of Order 1, 1 and 2, the
// first call boxes both of Order 1 and stops at 2; the next call boxes that one.
void BuildingGroup::OpenNextCookingTable() {
    int chosenOrder = -1;
    for (const engine::Ref<Building>& ref : _cookingTableBuildings) {
        Building* table = ref.get();
        if (!table || table->State() != BuildingState::Deactivate) continue;
        if (chosenOrder < 1) {
            table->SetState(BuildingState::Prepare, true);
            chosenOrder = table->Order();
        } else if (table->Order() != chosenOrder) {
            break;
        } else {
            table->SetState(BuildingState::Prepare, true);
        }
    }
}

// Finds the first band ending at or after the level: with bands 1-10 and 11-25, level 10 gives the
// first and 11 the second. A level past the end, such as 30, keeps the last band; null only
// without rows.
const BuildingGroup::CRefBuildingGroupLevel* BuildingGroup::FindRefBuildingGroupLevel(int level) const {
    for (const CRefBuildingGroupLevel* row : _refBuildingGroupLevels)
        if (row->EndLevel() >= level) return row;
    return _refBuildingGroupLevels.empty() ? nullptr : _refBuildingGroupLevels.back();
}

// Finds the first band that starts above the level: with the same bands, level 10 gives the
// second, while 11 gives null because no further band follows.
const BuildingGroup::CRefBuildingGroupLevel* BuildingGroup::FindNextRefBuildingGroupLevel(int level) const {
    for (const CRefBuildingGroupLevel* row : _refBuildingGroupLevels)
        if (row->StartLevel() > level) return row;
    return nullptr;
}

// Multiplies the saved value rather than adding to it: 1.5 followed by a factor of 2 gives 3.
void BuildingGroup::AddCookingSellPriceMultiple(float addMultiple) {
    _stage->StageSaveData()->SetGroupCookingSellPriceMultiple(ID(), CrrentCookingSellPriceMultiple() * addMultiple,
                                                              true);
}

// Combines by multiplying too, so a factor below 1 shortens the cooking; CurrentCookingTime uses
// it from its next call.
void BuildingGroup::AddCookingTimeMultiple(float addMultiple) {
    _stage->StageSaveData()->SetGroupCookingTimeMultiple(ID(), CurrentCookingTimeMultiple() * addMultiple, true);
}

// Does nothing when the group has no menu building.
void BuildingGroup::UpdateMenuIcon() {
    if (auto* menu = dynamic_cast<BuildingMenu*>(_menuBuilding.get())) menu->UpdateMenuIcon();
}

// Tables that are hidden or still boxed show no effect.
void BuildingGroup::PlayLevelUpFX(bool isPlaySound) {
    if (_menuBuilding) _menuBuilding->PlayLevelUpFX();
    for (const engine::Ref<Building>& table : _cookingTableBuildings)
        if (table && table->State() == BuildingState::Activate) table->PlayLevelUpFX();
    if (!isPlaySound) return;
    // Cuts off the effect sounds still playing, so that quick level-ups do not pile up on each
    // other.
    AudioManager::Instance().StopAudioClip(AudioType::Effect);
    AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::Cook_LevelUP, false, 1);
}
