#pragma once
#include <cstdint>
#include <string>

#include "core/numbers/BigDecimal.h"
#include "refdata/records/CRefRestUpgrade.h"
#include "refdata/records/CRefRestUpgradeGroup.h"
#include "simulation/StageUpgradeType.h"

class StageSaveData;

// One restaurant upgrade of the running stage: its offer row and its effect row. Whether it is
// bought is kept in the stage save under the offer row's ID.
class StageUpgradeInfo {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;
    using CRefRestUpgradeGroup = YARQ::ReferenceTable::CRefRestUpgradeGroup;
    using CRefRestUpgrade = YARQ::ReferenceTable::CRefRestUpgrade;

    StageUpgradeInfo(const CRefRestUpgradeGroup* group, const CRefRestUpgrade* upgrade, StageSaveData* save)
        : _refRestUpgradeGroup(group), _refRestUpgrade(upgrade), _save(save) {}

    int ID() const { return _refRestUpgrade->RestUpgradeID(); }
    int GroupRowID() const { return _refRestUpgradeGroup->ID(); }
    int SortOrder() const { return _refRestUpgradeGroup->SetSequence(); }
    int Index() const { return _refRestUpgradeGroup->Index(); }
    // Made from the integer's decimal text, so it is exact for every 64-bit cost.
    BigDecimal Cost() const { return BigDecimal(std::to_string(_refRestUpgradeGroup->RestUpgradeCost())); }
    const std::string& Icon() const { return _refRestUpgradeGroup->IconAssetID(); }
    const std::string& Title() const { return _refRestUpgradeGroup->RestUpgradeTitle(); }
    const std::string& Desc() const { return _refRestUpgradeGroup->RestUpgradeDesc(); }
    StageUpgradeType UpgradeType() const { return static_cast<StageUpgradeType>(_refRestUpgrade->ConditionType()); }
    int64_t ConditionValue1() const { return _refRestUpgrade->ConditionValue1(); }
    int64_t ConditionValue2() const { return _refRestUpgrade->ConditionValue2(); }
    bool IsAbleUpgrade() const;
    bool IsUpgraded() const;
    // Stores the flag and writes the stage save, so a purchase whose effect writes nothing is
    // not lost.
    void SetUpgraded(bool upgraded) const;

private:
    const CRefRestUpgradeGroup* _refRestUpgradeGroup;
    const CRefRestUpgrade* _refRestUpgrade;
    StageSaveData* _save;
};
