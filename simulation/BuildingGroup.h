#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/BigDecimal.h"
#include "platform/engine/Ref.h"
#include "refdata/records/CRefBuildingGroup.h"
#include "refdata/records/CRefBuildingGroupLevel.h"

class Building;
class Stage;

// One dish of a stage: its menu board, its cooking tables, its level, the cost of the next
// level-up and the price it sells for. The progress lives in the stage save under the group's
// BuildingGroupID; the group itself stores nothing. Made by the stage at each load.
class BuildingGroup {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    using CRefBuildingGroup = YARQ::ReferenceTable::CRefBuildingGroup;
    using CRefBuildingGroupLevel = YARQ::ReferenceTable::CRefBuildingGroupLevel;

    BuildingGroup(Stage* stage, const CRefBuildingGroup* refData);

    int ID() const { return _refData->BuildingGroupID(); }
    int ProducibleCookingID() const { return _refData->Cooking(); }
    // "dish <dish ID>" for the timeline.
    std::string Name() const { return "dish " + std::to_string(ProducibleCookingID()); }
    Building* MenuBuilding() const { return _menuBuilding.get(); }
    const std::vector<engine::Ref<Building>>& CookingTableBuildings() const { return _cookingTableBuildings; }
    BigDecimal ActiveCost() const { return BigDecimal(_refData->ActiveCost()); }
    int LevelID() const { return _refData->Level(); }
    const std::vector<const CRefBuildingGroupLevel*>& RefBuildingGroupLevels() const { return _refBuildingGroupLevels; }
    int CurrentLevel() const;
    BigDecimal CurrentLevelUpCost() const;
    BigDecimal CurrentCookingSellPrice() const;
    float CrrentCookingSellPriceMultiple() const;
    float CurrentCookingTimeMultiple() const;
    // The price one dish sells for: ceil(price x stage multiple x group multiple).
    BigDecimal CalcCookingSellPrice() const;
    // Seconds to cook one dish, rounded up to a tenth.
    float CurrentCookingTime() const;
    bool IsActive() const;
    int ActiveCount() const;
    int MaxLevel() const;
    bool IsMaxLevel() const { return CurrentLevel() == MaxLevel(); }
    int MaxStarCount() const { return static_cast<int>(_refBuildingGroupLevels.size()) - 2; }
    bool IsAbleLevelUp() const;
    bool IsAbleActive() const;

    // Links the building; a cooking table joins the tables, a menu becomes the menu building.
    void AddBuilding(Building* building);
    // Tables by ascending Order (stable).
    void SortingBuilding();
    // Level rows by ascending StartLevel; a saved level outside 0..MaxLevel is kept at the
    // nearer end (so the buildings start from a level the rows have); then Init of every table
    // and of the menu.
    void Init();
    bool TryBuildingGroupActive();
    bool TryBuildGroupLevelUp();
    void ApplyReward(int64_t cash, int bonusType1, int bonusValue1, int bonusType2, int bonusValue2);
    // Opens the first closed table and every following closed table of the same Order.
    void OpenNextCookingTable();
    const CRefBuildingGroupLevel* FindRefBuildingGroupLevel(int level) const;
    const CRefBuildingGroupLevel* FindNextRefBuildingGroupLevel(int level) const;
    void AddCookingSellPriceMultiple(float addMultiple);
    void AddCookingTimeMultiple(float addMultiple);
    void UpdateMenuIcon();
    void PlayLevelUpFX(bool isPlaySound);

private:
    void ClampSavedLevel();

    Stage* _stage;
    const CRefBuildingGroup* _refData;
    std::vector<const CRefBuildingGroupLevel*> _refBuildingGroupLevels;
    engine::Ref<Building> _menuBuilding;
    std::vector<engine::Ref<Building>> _cookingTableBuildings;
    float _currentCookingSellPriceRewardMultiple = 1;
};
