#pragma once
#include <cstdint>
#include <vector>

#include "core/singletons/Singleton.h"
#include "simulation/CollectionItem.h"

// The account-wide collection bonuses: one item per row of the collection table, in row
// order, each level kept in the account save so it holds across stages and rounds. Where a
// bonus acts it asks for its value here; the collection screen raises a level with
// SetLevelById after taking the gems.
class CollectionManager : public Singleton<CollectionManager> {
public:
    enum class ConditionType : std::uint8_t {
        eNone = 0,
        eTipRate = 1,
        eAdRewardGem = 2,
        eAdIncomeBoost = 3,
        eOfflineEarning = 4,
        eTipValue = 5,
        eOfflineEarningTime = 6,
        eAdIncomeBoostTime = 7,
        eCustomerSpeed = 8,
        eAdRewardGold = 9,
    };

    CollectionManager() { Init(); }

    // One item per table row, each at its saved level (0 when the account has none; a saved
    // level above the item's highest reads as the highest), written back to the account save.
    void Init();
    // The first item of that kind, or nothing.
    CollectionItem* GetData(ConditionType type);
    std::vector<CollectionItem>& GetAllData() { return collectionItems; }
    // 0 when no item has that kind.
    float GetValue(ConditionType type);
    float GetAddedValue(ConditionType type);
    // Raises the item one level (not past its highest), makes the next item available, lets the
    // collection popup re-read its slots and pushes the raised bonus to the running game.
    void SetLevelById(int id);
    void ApplyAbility(const CollectionItem& item);
    // The collection popup's refresh while it exists and is shown (after every gem change).
    void CheckCollection();
    void Refresh();

private:
    std::vector<CollectionItem> collectionItems;
};
