#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Building (unique): one building of a stage layout. Group -1: no group; UnlockCondition
// names the Index of the restaurant upgrade that opens the building (0: open from the start).
#define CREF_BUILDING_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, BuildingID) \
    COLUMN(std::int32_t, Group) \
    COLUMN(std::int32_t, Order) \
    COLUMN(std::int32_t, UnlockCondition)
WHISK_REFERENCE_RECORD(CRefBuilding, CREF_BUILDING_COLUMNS)

}  // namespace YARQ::ReferenceTable
