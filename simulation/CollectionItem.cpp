/*
 * Combines the numbers of one collection row with the current level to give the bonus value, the
 * next price and the button text. The row's numbers are kept raw and scaled by TenThousandths when
 * a value is read; prices are not scaled.
 */
#include "simulation/CollectionItem.h"

#include "core/formatting/LocalizeUtility.h"
#include "core/numbers/TuningScale.h"
#include "core/helpers/Utility.h"
#include "online/services/AccountManager.h"
#include "platform/engine/Application.h"

CollectionItem::CollectionItem(const YARQ::ReferenceTable::CRefCollection& data)
    : id(data.CollectionID()),
      type(data.ConditionType()),
      maxLevel(data.MaxLevel()),
      default_price(static_cast<float>(data.DefaultCost())),
      increase_price(static_cast<float>(data.IncreaseCost())),
      default_value(static_cast<float>(data.DefaultConditionValue())),
      increase_value(static_cast<float>(data.ConditionMultiple())),
      description(data.CollectionDesc()),
      asset_name(data.CollectionAssetID()) {}

// Field and account save change together here; assigning level directly would leave the save
// behind.
void CollectionItem::SetLevel(int value) {
    level = value;
    AccountManager::Instance().SetCollection(id, value);
}

using TuningScale::TenThousandths;

float CollectionItem::GetValue() const {
    // Locked (-1) and available (0) both read as the base value. With a raw default of 20000, a
    // raw increase of 5000 and level 3, the parts scaled and added are 20000 and 15000.
    if (level <= 0) return TenThousandths(default_value);
    return TenThousandths(default_value) + TenThousandths(increase_value * static_cast<float>(level));
}

float CollectionItem::GetAddedValue() const {
    if (level <= 0) return 0;
    return TenThousandths(increase_value * static_cast<float>(level));
}

float CollectionItem::GetDescDefaultValue() const { return TenThousandths(default_value) + TenThousandths(increase_value); }

float CollectionItem::GetNextValue() const {
    // Not limited to maxLevel; GetNextValueString returns before calling this at the highest
    // level.
    return TenThousandths(default_value) + TenThousandths(increase_value * static_cast<float>(level + 1));
}

std::int64_t CollectionItem::GetPrice() const {
    // The first purchase costs default_price alone, and later ones leave it out: with
    // increase_price 10, going from level 3 to 4 costs 30.
    if (level <= 0) return static_cast<std::int64_t>(default_price);
    return static_cast<std::int64_t>(increase_price * static_cast<float>(level));
}

std::string CollectionItem::GetNextValueString() const {
    if (level >= maxLevel) return {};
    if (level == 0) {
        std::string unlock = LocalizeUtility::Localize("Collection_Unlock_Btn");
        if (!unlock.empty()) return unlock;
        return engine::Application::systemLanguage() == engine::SystemLanguage::Korean ? "잠금해제" : "UnLocked";
    }
    std::string format = LocalizeUtility::Localize("Collection_NextLevelMultiple");
    // Used when the localized format comes back empty.
    if (format.empty()) format = "{0}% > {1}%";
    return Utility::SafeStringFormat(format, GetValue(), GetNextValue());
}
