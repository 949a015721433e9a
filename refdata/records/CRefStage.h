/*
 * Describes the columns of a stage row as a macro list, from which WHISK_REFERENCE_RECORD declares
 * the record. ReadRecordRow fills such a record by position, not by name: field j of the row goes
 * to column j. The order of the list must therefore match the table text, and inserting or moving
 * a column shifts the meaning of everything after it. The type given for a column selects the
 * ParseTableField overload that converts its field.
 */
#pragma once
#include "refdata/records/ReferenceRecord.h"

namespace YARQ::ReferenceTable {

// Table Stage (unique): one restaurant stage. The stage sequence is the row order.
// Durations are in 1/10000 s, Fatigued_debuff in 1/1000000.
#define CREF_STAGE_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, StageID) \
    COLUMN(std::string, StageName) \
    COLUMN(std::int32_t, StageGroup) \
    COLUMN(bool, IsDefaultStage) \
    COLUMN(std::int32_t, ClearTotalLevel) \
    COLUMN(std::string, ChapterAssetID) \
    COLUMN(std::string, StageAssetID) \
    COLUMN(std::string, BackgroundAssetID) \
    COLUMN(std::string, BuildingAssetID) \
    COLUMN(std::string, IconAseetID) \
    COLUMN(std::int32_t, ChefID) \
    COLUMN(std::uint8_t, ChefCount) \
    COLUMN(std::int32_t, AlbaID) \
    COLUMN(std::uint8_t, AlbaCount) \
    COLUMN(std::uint8_t, CustomerCount) \
    COLUMN(bool, IsManagerServing) \
    COLUMN(bool, IsChefServing) \
    COLUMN(bool, IsAlbaServing) \
    COLUMN(std::int32_t, RestUpgradeGroup) \
    COLUMN(bool, IsGemRestUpgrade) \
    COLUMN(std::int32_t, StartCoinAmount) \
    COLUMN(std::int32_t, ClearReward) \
    COLUMN(std::int32_t, GuestIntervalTimeSec) \
    COLUMN(bool, QuickRestUpgrade) \
    COLUMN(std::int32_t, OrderMin) \
    COLUMN(std::int32_t, OrderMax) \
    COLUMN(std::int32_t, Stamina_default) \
    COLUMN(std::int32_t, Stamina_receiveorder) \
    COLUMN(std::int32_t, Stamina_move) \
    COLUMN(std::int32_t, Stamina_cooking) \
    COLUMN(std::int32_t, Stamina_serve) \
    COLUMN(std::int32_t, Fatigued_debuff) \
    COLUMN(std::int32_t, Duration_rest) \
    COLUMN(std::string, NewStage_Desc) \
    COLUMN(std::int32_t, BoredomTimeSec)
// A row may stop early: if its last field is OrderMax, the stamina, debuff and later columns keep
// their zero values. A field that is present but does not convert ends the reading of the columns
// after it. Time columns need scaling even where the name ends in Sec: a GuestIntervalTimeSec of
// 25000 is 2.5 s. The std::uint8_t counts, such as ChefCount and CustomerCount, can hold 0 to 255.
// The bool columns are written as numbers in the table, with 0 for false.
WHISK_REFERENCE_RECORD(CRefStage, CREF_STAGE_COLUMNS)

}  // namespace YARQ::ReferenceTable
