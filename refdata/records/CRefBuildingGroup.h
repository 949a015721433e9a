#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table BuildingGroup (unique): one dish station, its dish, its level rows and its opening cost.
#define CREF_BUILDING_GROUP_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, BuildingGroupID) \
    COLUMN(std::int32_t, Cooking) \
    COLUMN(std::int32_t, Level) \
    COLUMN(std::int32_t, ActiveCost)
WHISK_REFERENCE_RECORD(CRefBuildingGroup, CREF_BUILDING_GROUP_COLUMNS)

}  // namespace YARQ::ReferenceTable
