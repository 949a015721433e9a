#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table RestUpgradeGroup (unique): one restaurant upgrade as offered in the stages whose
// RestUpgradeGroup equals Group, within its Set at position SetSequence.
#define CREF_REST_UPGRADE_GROUP_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::int32_t, Group) \
    COLUMN(std::int32_t, Index) \
    COLUMN(std::int32_t, RestUpgrade) \
    COLUMN(std::uint8_t, Set) \
    COLUMN(std::uint8_t, SetSequence) \
    COLUMN(std::int64_t, RestUpgradeCost) \
    COLUMN(std::string, RestUpgradeTitle) \
    COLUMN(std::string, RestUpgradeDesc) \
    COLUMN(std::string, IconAssetID)
WHISK_REFERENCE_RECORD(CRefRestUpgradeGroup, CREF_REST_UPGRADE_GROUP_COLUMNS)

}  // namespace YARQ::ReferenceTable
