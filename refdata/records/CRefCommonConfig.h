#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table CommonConfig (unique, text key): one tuning value, switch or address by key;
// Value is text that the readers convert (DataManager, CReferenceManager::FindRefCommonConfig).
#define CREF_COMMON_CONFIG_COLUMNS(COLUMN) \
    COLUMN(std::string, ID) \
    COLUMN(std::string, Value)
WHISK_REFERENCE_RECORD(CRefCommonConfig, CREF_COMMON_CONFIG_COLUMNS)

}  // namespace YARQ::ReferenceTable
