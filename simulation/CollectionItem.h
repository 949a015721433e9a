#pragma once
#include <cstdint>
#include <string>

#include "refdata/records/CRefCollection.h"

// One collection bonus bought level by level with gems. Values are kept as the table gives
// them (1/10000 of their unit) and read as percentages, or minutes for the offline-time bonus.
// The level lives in the account save: -1 locked, 0 available, n bought levels.
class CollectionItem {
public:
    explicit CollectionItem(const YARQ::ReferenceTable::CRefCollection& data);

    int id;
    std::uint8_t type;
    int level = -1;
    int maxLevel;
    float default_price;
    float increase_price;
    float default_value;
    float increase_value;
    std::string description;
    std::string asset_name;

    // Stores the level and writes it to the account save.
    void SetLevel(int value);
    float GetValue() const;
    float GetAddedValue() const;
    // The value after the first purchase.
    float GetDescDefaultValue() const;
    float GetNextValue() const;
    // Gems for the next level, truncated toward zero.
    std::int64_t GetPrice() const;
    // "" at the highest level; at level 0 the unlock text; else "<value>% > <next>%".
    std::string GetNextValueString() const;
};
