#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Cooking (unique): one dish. CookingTimeSec is in 1/10000 s; price and cost in coins.
#define CREF_COOKING_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, CookingID) \
    COLUMN(std::string, CookingName) \
    COLUMN(std::string, CookingAssetID) \
    COLUMN(std::int32_t, CookingTimeSec) \
    COLUMN(std::int32_t, DefaultPrice) \
    COLUMN(std::int32_t, DefaultCost) \
    COLUMN(bool, IsManagerCooking) \
    COLUMN(bool, IsChefCooking) \
    COLUMN(bool, IsAlbaCooking)
WHISK_REFERENCE_RECORD(CRefCooking, CREF_COOKING_COLUMNS)

}  // namespace YARQ::ReferenceTable
