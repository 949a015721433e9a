/*
 * Writes authored tables into a temporary folder, runs tablepacker::PackTables over them and
 * checks both outcomes: archives that the game's own readers accept, or a list of messages and no
 * archive. An authored Weather.txt becomes the table RefWeather. Its columns are split by "|"
 * under a header of column names, while the packed text drops the header and uses ";" and "##".
 */
#include <gtest/gtest.h>

#include "refdata/CFileCompressor.h"
#include "refdata/CReferenceManager.h"
#include "tests/refdata/ArchiveFixture.h"
#include "tools/tablepacker/TablePacker.h"

using YARQ::Engine::Utility::CFileCompressor;
using namespace YARQ::ReferenceTable;
using namespace testing_refdata;

namespace {

// Turns errors into text so that a failed comparison prints readable messages. The order is kept
// and is therefore part of what the tests compare.
std::vector<std::string> Messages(const std::vector<tablepacker::PackError>& errors) {
    std::vector<std::string> out;
    for (const auto& error : errors) out.push_back(error.ToString());
    return out;
}

}  // namespace

TEST(TablePacker, PacksAuthoredTablesIntoAnArchiveTheGameReads) {
    TempFolder folder;
    // A byte order mark, a comment, a blank line, padding and a CRLF line end must all be gone
    // from the packed text. Row 2 stands before row 1 to show that rows are not sorted.
    folder.Write("tables/Weather.txt",
                 "\xEF\xBB\xBF# Next weather chances, in tenths.\n"
                 "ID | Weather | SunnyRatio | RainRatio | SnowRatio\n"
                 "\n"
                 "2  | 2       | 5          | 4         | 1\n"
                 "1  | 1       | 7          | 2         | 1\r\n");
    folder.Write("tables/CommonConfig.txt", "ID|Value\nSurveyLinkURL | https://example.invalid/survey?a=1\nEmpty|\n");
    // Must be passed over: neither packed nor reported as an unknown table.
    folder.Write("tables/README.md", "not a table");
    // Neither output folder exists yet, so the packer has to create them, and it writes an archive
    // to each path it is given.
    const auto archive = folder.path() / "out/Data/table.bytes";
    const auto fallback = folder.path() / "out/table.bytes";
    ASSERT_EQ(Messages(tablepacker::PackTables(folder.path() / "tables", {archive, fallback})), std::vector<std::string>{});

    CFileCompressor::TableTexts tables;
    ASSERT_TRUE(CFileCompressor::ExtractToDataStrings(ReadBytes(archive), tables));
    EXPECT_EQ(*tables.Find("RefWeather"), "2;2;5;4;1##1;1;7;2;1");
    EXPECT_EQ(*tables.Find("RefCommonConfig"), "SurveyLinkURL;https://example.invalid/survey?a=1##Empty;");

    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(ReadBytes(fallback)));
    // The first record is the one with ID 2, so loading keeps the order of the rows too.
    EXPECT_EQ(manager.GetRefWeathers().begin()->second->ID(), 2);
    EXPECT_EQ(manager.FindRefCommonConfig("Empty")->Value(), "");
}

TEST(TablePacker, ReportsFileLineAndColumnOfEveryBadRowAndWritesNothing) {
    TempFolder folder;
    const std::string weather = (folder.path() / "tables/Weather.txt").string();
    folder.Write("tables/Weather.txt",
                 "ID | Weather | SunnyRatio | RainRatio | SnowRatio\n"
                 "1  | 1       | 7          | 2         | 1\n"
                 "2  | 300     | 5          | 4         | 1\n"
                 "1  | 2       | 5          | 4         | 1\n"
                 "3  | 2       | 5\n");
    // A ";" inside a value would split it into two fields in the packed text, so it is refused.
    folder.Write("tables/CommonConfig.txt", "ID | Value\nBad | a;b\n");
    folder.Write("tables/Stage.txt", "StageID | Name\n1 | x\n");
    folder.Write("tables/Nonsense.txt", "A\n1\n");
    const auto archive = folder.path() / "out/table.bytes";
    auto messages = Messages(tablepacker::PackTables(folder.path() / "tables", {archive}));
    const std::string tables = (folder.path() / "tables").string();
    // Messages follow the order of the file names, and checking goes on after a bad row. Columns
    // count characters from 1: in "2  | 300" the value starts at 6.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            tables + "/CommonConfig.txt:2:7: column Value: a field cannot hold \";\" or \"##\"",
                            tables + "/Nonsense.txt: no table is named RefNonsense",
                            tables + "/Stage.txt:1:1: the header must name the columns of RefStage: " +
                                std::string("StageID | StageName | StageGroup | IsDefaultStage | ClearTotalLevel | "
                                            "ChapterAssetID | StageAssetID | BackgroundAssetID | BuildingAssetID | "
                                            "IconAseetID | ChefID | ChefCount | AlbaID | AlbaCount | CustomerCount | "
                                            "IsManagerServing | IsChefServing | IsAlbaServing | RestUpgradeGroup | "
                                            "IsGemRestUpgrade | StartCoinAmount | ClearReward | GuestIntervalTimeSec | "
                                            "QuickRestUpgrade | OrderMin | OrderMax | Stamina_default | "
                                            "Stamina_receiveorder | Stamina_move | Stamina_cooking | Stamina_serve | "
                                            "Fatigued_debuff | Duration_rest | NewStage_Desc | BoredomTimeSec"),
                            weather + ":3:6: column Weather (byte): cannot read \"300\"",
                            weather + ":4:1: the key 1 is already used on line 2",
                            weather + ":5:1: the row has 3 fields, the table 5",
                        }));
    // One bad table is enough to hold back the whole archive, good rows included.
    EXPECT_FALSE(std::filesystem::exists(archive));
}
