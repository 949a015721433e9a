#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table StageClearReward (unique): the three rewards of completing a stage; each type is
// a StageReward.RewardType (None -1, Coin 0, Gem 1).
#define CREF_STAGE_CLEAR_REWARD_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, RewardID) \
    COLUMN(std::int32_t, RewardType1) \
    COLUMN(std::int32_t, RewardAmount1) \
    COLUMN(std::int32_t, RewardType2) \
    COLUMN(std::int32_t, RewardAmount2) \
    COLUMN(std::int32_t, RewardType3) \
    COLUMN(std::int32_t, RewardAmount3)
WHISK_REFERENCE_RECORD(CRefStageClearReward, CREF_STAGE_CLEAR_REWARD_COLUMNS)

}  // namespace YARQ::ReferenceTable
