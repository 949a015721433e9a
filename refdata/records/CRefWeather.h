#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Weather (unique): the chances of the next weather while Weather is in force, in tenths.
#define CREF_WEATHER_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, ID) \
    COLUMN(std::uint8_t, Weather) \
    COLUMN(std::int32_t, SunnyRatio) \
    COLUMN(std::int32_t, RainRatio) \
    COLUMN(std::int32_t, SnowRatio)
WHISK_REFERENCE_RECORD(CRefWeather, CREF_WEATHER_COLUMNS)

}  // namespace YARQ::ReferenceTable
