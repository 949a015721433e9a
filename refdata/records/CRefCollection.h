#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Collection (unique): one collection item bought with gems. Values are in 1/10000 of
// their unit; costs in gems.
#define CREF_COLLECTION_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, CollectionID) \
    COLUMN(std::uint8_t, ConditionType) \
    COLUMN(std::int32_t, DefaultConditionValue) \
    COLUMN(std::int32_t, ConditionMultiple) \
    COLUMN(std::int32_t, DefaultCost) \
    COLUMN(std::int32_t, IncreaseCost) \
    COLUMN(std::int32_t, MaxLevel) \
    COLUMN(std::string, CollectionAssetID) \
    COLUMN(std::string, CollectionDesc)
WHISK_REFERENCE_RECORD(CRefCollection, CREF_COLLECTION_COLUMNS)

}  // namespace YARQ::ReferenceTable
