#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table RestUpgrade (unique): the effect of one restaurant upgrade. ConditionType is a
// StageUpgradeType; ConditionValue1 the amount in 1/1000000; ConditionValue2 the target.
#define CREF_REST_UPGRADE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RestUpgradeID) \
    COLUMN(std::uint8_t, ConditionType) \
    COLUMN(std::int64_t, ConditionValue1) \
    COLUMN(std::int32_t, ConditionValue2)
WHISK_REFERENCE_RECORD(CRefRestUpgrade, CREF_REST_UPGRADE_COLUMNS)

}  // namespace YARQ::ReferenceTable
