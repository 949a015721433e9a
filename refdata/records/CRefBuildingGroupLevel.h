#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table BuildingGroupLevel (grouped by LevelID): the level bands of the groups sharing a LevelID.
// Multiples and price bonus values are in 1/1000000.
#define CREF_BUILDING_GROUP_LEVEL_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, LevelID) \
    COLUMN(std::uint8_t, StarType) \
    COLUMN(std::int32_t, StarCnt) \
    COLUMN(std::int32_t, StartLevel) \
    COLUMN(std::int32_t, EndLevel) \
    COLUMN(std::int64_t, RevenueMultiple) \
    COLUMN(std::int64_t, CostMultiple) \
    COLUMN(std::int32_t, Gem) \
    COLUMN(std::int32_t, BonusType1) \
    COLUMN(std::int32_t, BonusValue1) \
    COLUMN(std::string, BonusDesc1) \
    COLUMN(std::int32_t, BonusType2) \
    COLUMN(std::int32_t, BonusValue2) \
    COLUMN(std::string, BonusDesc2)
WHISK_REFERENCE_RECORD(CRefBuildingGroupLevel, CREF_BUILDING_GROUP_LEVEL_COLUMNS)

}  // namespace YARQ::ReferenceTable
