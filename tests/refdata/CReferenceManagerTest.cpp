/*
 * Tests loading table archives into a CReferenceManager and looking up the resulting records. Load
 * splits each known table's text into rows at "##" and fields at ";", converts the fields by
 * column type and swaps the table in only if all its rows read. Lookups then go by unique key or
 * by group, and the common configuration adds typed reads with a default. Later cases check what
 * survives a failed load, a reload or a reset, both for record pointers held by callers and for a
 * CommonConfigValue that follows the singleton manager.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"
#include "refdata/CommonConfigValue.h"
#include "refdata/TableRow.h"
#include "tests/refdata/ArchiveFixture.h"

using namespace YARQ::ReferenceTable;
using namespace testing_refdata;

namespace {

// Takes the ids from the records in the order the table is walked, so a test can tell archive
// order from key order.
std::vector<int> StageOrder(const CReferenceManager& manager) {
    std::vector<int> ids;
    for (const auto& [id, stage] : manager.GetRefStages()) ids.push_back(stage->StageID());
    return ids;
}

}  // namespace

TEST(CReferenceManager, FindsRowsByKeyAndGroupAndKeepsArchiveOrder) {
    CReferenceManager manager;
    // Stage ids are deliberately unsorted to show that loading does not reorder them. "Key" and
    // "key" are two distinct keys, and a table name the manager does not know is skipped without
    // failing the load.
    ASSERT_TRUE(manager.Load(MakeZip({
        {"RefStage.ref", "1003;Third##1001;First##1002;Second"},
        {"RefBuildingGroupLevel.ref", "7;0;1;10;24##7;0;0;1;9##8;0;0;1;5"},
        {"RefCommonConfig.ref", "Key;a##key;b"},
        {"RefUnknownMode.ref", "this;is;skipped"},
    })));
    EXPECT_EQ(StageOrder(manager), (std::vector<int>{1003, 1001, 1002}));
    ASSERT_NE(manager.FindRefStage(1002), nullptr);
    EXPECT_EQ(manager.FindRefStage(1002)->StageName(), "Second");
    EXPECT_EQ(manager.FindRefStage(9999), nullptr);
    EXPECT_EQ(manager.FindRefCommonConfig("Key")->Value(), "a");
    EXPECT_EQ(manager.FindRefCommonConfig("key")->Value(), "b");

    auto* levels = manager.FindRefBuildingGroupLevel(7);
    ASSERT_NE(levels, nullptr);
    // Key 7 has two rows, kept in archive order, so the first has start level 10 and the second 1.
    // A key without rows gives null, not an empty list.
    ASSERT_EQ(levels->size(), 2u);
    EXPECT_EQ((*levels)[0]->StartLevel(), 10);
    EXPECT_EQ(manager.FindRefBuildingGroupLevel(3), nullptr);
    // The list is the manager's own: a reader that sorts it sorts it for every later reader.
    std::sort(levels->begin(), levels->end(), [](auto& a, auto& b) { return a->StartLevel() < b->StartLevel(); });
    EXPECT_EQ((*manager.FindRefBuildingGroupLevel(7))[0]->StartLevel(), 1);
}

TEST(CReferenceManager, ConvertsFieldsByColumnType) {
    struct Case {
        std::string row;
        bool reads;
    };
    // CRefCat columns: CatID int, CatType byte, then texts.
    const Case cases[] = {
        {" 7 ;3; body ", true}, {"+7;0", true}, {"7;255", true}, {"7;256", false}, {"7;-1", false},
        {"7.5;1", false},       {"seven;1", false}, {"", false}, {"2147483648;1", false}, {"\n-12\t;1", true},
    };
    for (const Case& c : cases) {
        CRefCat cat;
        // ReadRecordRow returns an error or nothing, so an empty result means the row was read.
        // The checks below rely on this: EXPECT_TRUE on the bare call expects a failure.
        EXPECT_EQ(!ReadRecordRow(c.row, cat).has_value(), c.reads) << c.row;
    }
    CRefCat cat;
    ASSERT_FALSE(ReadRecordRow(" 7 ;3; body ", cat));
    EXPECT_EQ(cat.CatID(), 7);
    // White space is ignored around numbers but belongs to the value in a text column.
    EXPECT_EQ(cat.CatBody(), " body ");
    EXPECT_EQ(cat.CatFaceSatisfied(), "");  // past the last field: zero value

    CRefStage stage;  // bool columns: 0 false, any other whole number true, words fail
    ASSERT_FALSE(ReadRecordRow("1;n;0;2", stage));
    EXPECT_TRUE(stage.IsDefaultStage());
    // The same record is read again, so a stored 0 must overwrite the true left by the row before.
    ASSERT_FALSE(ReadRecordRow("1;n;0;0", stage));
    EXPECT_FALSE(stage.IsDefaultStage());
    auto error = ReadRecordRow("1;n;0;true", stage);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->columnName, "IsDefaultStage");

    CRefWeather weather;  // fields past the last column are ignored
    EXPECT_FALSE(ReadRecordRow("1;2;3;4;5;6;7", weather));
    EXPECT_EQ(weather.SnowRatio(), 5);

    CRefNotice notice;
    // Dates may use dashes or slashes, with a space or a "T" before the time. The fraction ".5"
    // becomes 500 milliseconds, and a trailing "Z" marks the value as UTC.
    EXPECT_FALSE(ReadRecordRow("1;1;2024-02-29 13:05:00;2024/03/01T08:05:09.5Z", notice));
    EXPECT_EQ(notice.StartTime(), engine::DateTime(2024, 2, 29, 13, 5, 0));
    EXPECT_EQ(notice.EndTime(), engine::DateTime(2024, 3, 1, 8, 5, 9, 500, engine::DateTimeKind::Utc));
    // 29 February exists in 2024 but not in 2023, so the day is checked against the calendar and
    // not just against a range of 1 to 31.
    EXPECT_TRUE(ReadRecordRow("1;1;2023-02-29", notice));
    EXPECT_TRUE(ReadRecordRow("1;1;tomorrow", notice));
}

TEST(CReferenceManager, StopsAtTheFirstFailingTableAndKeepsWhatItHeld) {
    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(MakeZip({{"RefStage.ref", "1;old"}, {"RefWeather.ref", "1;1;5;3;2"}})));

    // Loading is all or nothing per table, not per archive. The row "2;new" reads well but is
    // discarded with its table because "x" is no stage id. RefCat is already replaced by then, so
    // after a failed load the manager can hold a mix of new and old tables.
    EXPECT_FALSE(manager.Load(MakeZip({
        {"RefCat.ref", "1;1"},
        {"RefStage.ref", "2;new##x;broken"},
        {"RefWeather.ref", "9;2;0;0;0"},
    })));
    EXPECT_NE(manager.lastLoadError().find("RefStage"), std::string::npos);
    EXPECT_NE(manager.FindRefCat(1), nullptr);        // loaded before the failure
    EXPECT_EQ(StageOrder(manager), std::vector<int>{1});  // the failing table: unchanged
    EXPECT_NE(manager.FindRefWeather(1), nullptr);    // after the failure: unchanged
    EXPECT_EQ(manager.FindRefWeather(9), nullptr);
}

TEST(CReferenceManager, RefusesDuplicateKeysInUniqueTablesOnly) {
    CReferenceManager manager;
    // Two rows with key 5 make the whole unique table fail, and not even the first row is kept. In
    // RefItemProb the same rows form one group of two.
    EXPECT_FALSE(manager.Load(MakeZip({{"RefItem.ref", "5;1##5;2"}})));
    EXPECT_TRUE(manager.GetRefItems().empty());
    ASSERT_TRUE(manager.Load(MakeZip({{"RefItemProb.ref", "5;1##5;2"}})));
    EXPECT_EQ(manager.FindRefItemProb(5)->size(), 2u);
    EXPECT_EQ((*manager.FindRefItemProb(5))[1]->ItemType(), 2);
}

TEST(CReferenceManager, AnEmptyLastRowFailsANumberKeyButIsATextKey) {
    CReferenceManager manager;
    // A trailing "##" starts one more row, which is empty. Its key cannot be read as a stage
    // number, so the load fails, while a text key accepts it and yields a record with an empty key
    // and value.
    EXPECT_FALSE(manager.Load(MakeZip({{"RefStage.ref", "1;A##"}})));
    ASSERT_TRUE(manager.Load(MakeZip({{"RefCommonConfig.ref", "A;1##"}})));
    ASSERT_NE(manager.FindRefCommonConfig(""), nullptr);
    EXPECT_EQ(manager.FindRefCommonConfig("")->Value(), "");
}

TEST(CReferenceManager, RejectsBadSourcesAndChangesNothing) {
    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(MakeZip({{"RefStage.ref", "1;kept"}})));
    EXPECT_FALSE(manager.Load(std::span<const std::uint8_t>{}));
    EXPECT_FALSE(manager.Load(MakeZip({{"RefStage.ref", "2;x"}}, "not the password")));
    TempFolder folder;
    auto archive = MakeZip({{"RefStage.ref", "3;y"}});
    std::ofstream(folder.path() / "t.REFS", std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
    // The extension must be lower-case "refs". The same file loads after the rename below, so its
    // name alone caused the refusal.
    EXPECT_FALSE(manager.Load((folder.path() / "t.REFS").string()));
    EXPECT_EQ(StageOrder(manager), std::vector<int>{1});
    std::filesystem::rename(folder.path() / "t.REFS", folder.path() / "t.refs");
    EXPECT_TRUE(manager.Load((folder.path() / "t.refs").string()));
    EXPECT_EQ(StageOrder(manager), std::vector<int>{3});
    // An archive without tables is a successful load, not an error.
    EXPECT_TRUE(CReferenceManager().Load(MakeZip({})));
}

TEST(CReferenceManager, RecordsTakenBeforeAReloadOrAResetStayInPlaceAndUnchanged) {
    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(MakeZip({{"RefStage.ref", "1001;First##1002;Second"},
                                      {"RefBuildingGroupLevel.ref", "7;0;1;10;24##7;0;0;1;9"}})));
    // These pointers are held across a reload and a reset. Callers may keep them because replaced
    // tables are retired instead of destroyed, but they go on showing the old values until looked
    // up again.
    const auto* stage = manager.FindRefStage(1002);
    const auto* group = manager.FindRefBuildingGroupLevel(7);
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(group, nullptr);

    // A second load replaces the tables seen by lookups; the earlier records stay alive.
    ASSERT_TRUE(manager.Load(MakeZip({{"RefStage.ref", "1002;Renamed"}, {"RefBuildingGroupLevel.ref", "7;0;5;6;7"}})));
    EXPECT_EQ(manager.FindRefStage(1002)->StageName(), "Renamed");
    EXPECT_NE(manager.FindRefStage(1002), stage);
    // A reload replaces the table rather than merging into it, so a key absent from the new text
    // is gone.
    EXPECT_EQ(manager.FindRefStage(1001), nullptr);
    EXPECT_EQ(stage->StageName(), "Second");
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[1]->StartLevel(), 1);

    // So does a reset, as before the built-in fallback.
    const auto* renamed = manager.FindRefStage(1002);
    manager.Reset();
    EXPECT_EQ(manager.FindRefStage(1002), nullptr);
    EXPECT_TRUE(manager.GetRefStages().empty());
    EXPECT_EQ(renamed->StageName(), "Renamed");
    EXPECT_EQ(stage->StageName(), "Second");
    // The second load retired two tables and the reset retired their two replacements, which makes
    // four. Tables that held nothing are not counted.
    EXPECT_EQ(manager.retiredTableCount(), 4u);
}

TEST(CReferenceManager, ReadsCommonConfigurationNumbersCultureFree) {
    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(MakeZip({{"RefCommonConfig.ref",
                                       "Half;1.5##Big;1,000.5##Sci;2.5e3##Whole; 30 ##Frac;12.5##Word;abc##Inf;inf##"
                                       "Plus;+4##Comma;,5##Empty;"}})));
    // The type of the default picks the overload: 0.f reads a float, a plain 0 an int. Group
    // commas are accepted, so "1,000.5" gives 1000.5, but a leading comma as in ",5" is not, and
    // infinity is refused. Each of these falls back to the default.
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Half", 0.f), 1.5f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Big", 0.f), 1000.5f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Sci", 0.f), 2500.f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Inf", 7.f), 7.f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Comma", 7.f), 7.f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfig("Missing", 7.f), 7.f);
    EXPECT_EQ(manager.FindRefCommonConfig("Whole", 0), 30);
    EXPECT_EQ(manager.FindRefCommonConfig("Plus", 0), 4);
    // A fraction is not cut down to fit an int: "12.5" gives the default 30, not 12.
    EXPECT_EQ(manager.FindRefCommonConfig("Frac", 30), 30);
    EXPECT_EQ(manager.FindRefCommonConfig("Word", 30), 30);
    EXPECT_EQ(manager.FindRefCommonConfig("Empty", 30), 30);
    EXPECT_EQ(manager.FindRefCommonConfig("Missing", -10000), -10000);
}

// Whole numbers in 1/10000 and 1/1000000 come back as the values they stand for, in the single
// precision of TuningScale; a missing or unreadable one as its default in the same units.
TEST(CReferenceManager, ScaledCommonConfigurationValues) {
    CReferenceManager manager;
    ASSERT_TRUE(manager.Load(MakeZip({{"RefCommonConfig.ref", "Seconds;25000##Multiple;1500000##Word;abc"}})));
    // Compared exactly, because the lookup must give the same float that TuningScale computes from
    // 25000. The next line checks the value itself: 25000 / 10000 = 2.5.
    EXPECT_EQ(manager.FindRefCommonConfigTenThousandths("Seconds", 0), TuningScale::TenThousandths(25000));
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfigTenThousandths("Seconds", 0), 2.5f);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfigMillionths("Multiple", 0), 1.5f);
    // The default is scaled like a stored value, so 10000 comes back as 1. Passing 1 here would
    // give 0.0001.
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfigTenThousandths("Missing", 10000), 1);
    EXPECT_FLOAT_EQ(manager.FindRefCommonConfigMillionths("Word", 3000000), 3);
}

TEST(CReferenceManager, ComboBonusTakesTheLastCoveringRow) {
    CReferenceManager manager;
    // The first row covers counts 1 to 10 with bonus 2, the second 5 to 20 with bonus 3. A count
    // of 7 lies in both and takes the later row, 3 lies only in the first, and 30 lies in neither
    // and gets 1, a bonus that changes nothing when multiplied.
    ASSERT_TRUE(manager.Load(MakeZip({{"RefCombo.ref", "1;1;10;2##2;5;20;3"}})));
    EXPECT_EQ(manager.FindComboBonus(7), 3);
    EXPECT_EQ(manager.FindComboBonus(3), 2);
    EXPECT_EQ(manager.FindComboBonus(30), 1);
}

TEST(CReferenceManager, AKeptCommonConfigValueFollowsEveryTableChange) {
    using YARQ::Engine::Utility::CSingleton;
    CReferenceManager& tables = CSingleton<CReferenceManager>::Instance();
    // The singleton is shared by the whole test process, so it is emptied first; tables left by
    // another test could otherwise hide the default.
    tables = CReferenceManager();
    // Created once, before any table is loaded. Each later Get must notice that the table has
    // changed and not return a number remembered from an earlier read.
    const CommonConfigValue<int> zone("TimezoneSec", 30);
    EXPECT_EQ(zone.Get(), 30) << "missing: the default";
    ASSERT_TRUE(tables.Load(MakeZip({{"RefCommonConfig.ref", "TimezoneSec;20"}})));
    EXPECT_EQ(zone.Get(), 20);
    ASSERT_TRUE(tables.Load(MakeZip({{"RefCommonConfig.ref", "TimezoneSec;12"}})));
    EXPECT_EQ(zone.Get(), 12) << "a reloaded table";
    // Load touches only the tables its archive contains, so the configuration loaded before stays
    // in force.
    ASSERT_TRUE(tables.Load(MakeZip({{"RefStage.ref", "1001;First"}})));
    EXPECT_EQ(zone.Get(), 12) << "another table's load keeps the value";
    ASSERT_TRUE(tables.Load(MakeZip({{"RefCommonConfig.ref", "TimezoneSec;abc"}})));
    EXPECT_EQ(zone.Get(), 30) << "a value that does not read: the default";
    tables.Reset();
    EXPECT_EQ(zone.Get(), 30);
    CReferenceManager other;
    ASSERT_TRUE(other.Load(MakeZip({{"RefCommonConfig.ref", "TimezoneSec;7"}})));
    // The move replaces the tables without a Load or Reset on the singleton itself, so a kept
    // value must notice this kind of change as well.
    tables = std::move(other);
    EXPECT_EQ(zone.Get(), 7) << "a manager put in the singleton's place";
    // Also leaves the singleton empty for tests that run later in the same process.
    tables = CReferenceManager();
    EXPECT_EQ(zone.Get(), 30) << "an empty manager in its place";
}
