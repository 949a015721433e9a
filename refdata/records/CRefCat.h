#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Cat (unique): the looks of one cat; CatType is a CatType value. A part or face named
// "-1" or left empty loads no texture.
#define CREF_CAT_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, CatID) \
    COLUMN(std::uint8_t, CatType) \
    COLUMN(std::string, CatBody) \
    COLUMN(std::string, CatHand) \
    COLUMN(std::string, CatHead) \
    COLUMN(std::string, CatNeck) \
    COLUMN(std::string, CatFaceDefault) \
    COLUMN(std::string, CatFaceTired) \
    COLUMN(std::string, CatFaceResting) \
    COLUMN(std::string, CatFaceRestored) \
    COLUMN(std::string, CatFaceNotBusy) \
    COLUMN(std::string, CatFaceBored) \
    COLUMN(std::string, CatFaceDisappointed) \
    COLUMN(std::string, CatFaceSatisfied)
WHISK_REFERENCE_RECORD(CRefCat, CREF_CAT_COLUMNS)

}  // namespace YARQ::ReferenceTable
