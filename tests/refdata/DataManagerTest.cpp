/*
 * Drives the process-wide DataManager through Load with small in-memory archives and reads the
 * outcome back through the CReferenceManager singleton. The fixture makes cacheData the cache
 * source, counts calls of the second callback in rejected, and empties the list of required
 * tables. These singletons outlive a test, so SetUp resets them and TearDown puts the default
 * source and list back. Within a test a second load needs Clear first, because a manager that has
 * loaded ignores further Load calls.
 */
#include <gtest/gtest.h>

#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "tests/refdata/ArchiveFixture.h"
#include "tests/refdata/EngineFixture.h"

using YARQ::Engine::Utility::CSingleton;
using YARQ::ReferenceTable::CReferenceManager;
using namespace testing_refdata;

namespace {

class DataManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CSingleton<CReferenceManager>::Instance() = CReferenceManager();
        manager().Clear();
        // The source lambda returns a copy of cacheData as it stands at the call, so a test may
        // fill it after SetUp. Both lambdas hold this and must be replaced before the fixture
        // object dies, which TearDown does.
        DataManager::SetCacheDataSource([this] { return cacheData; }, [this] { ++rejected; });
        // The small archives of these tests hold a table or two.
        DataManager::SetRequiredTables({});
    }
    void TearDown() override {
        DataManager::SetCacheDataSource(nullptr);
        DataManager::SetRequiredTables(DataManager::DefaultRequiredTables());
        EngineTest::TearDown();
    }
    static DataManager& manager() { return Singleton<DataManager>::Instance(); }
    static const CReferenceManager& tables() { return CSingleton<CReferenceManager>::Instance(); }

    // Stays empty unless a test fills it, which stands for a source without an archive.
    DataManager::ArchiveBytes cacheData;
    int rejected = 0;
};

}  // namespace

TEST_F(DataManagerTest, TypedReadsGiveTheZeroValueForMissingOrUnreadableValues) {
    manager().Load(MakeZip({{"RefCommonConfig.ref",
                             "Frac;12.5##Empty;##Whole; 42 ##Text; spaced ##Half;1,000.5##EnableServerlessMode;1 "}}));
    // White space around a whole number is accepted, so " 42 " reads as 42. A fraction is not cut
    // off: "12.5" is unreadable as an int and gives 0.
    EXPECT_EQ(manager().GetCommonConfig<int>("Whole"), 42);
    EXPECT_EQ(manager().GetCommonConfig<int>("Frac"), 0);
    EXPECT_EQ(manager().GetCommonConfig<int>("Empty"), 0);
    EXPECT_EQ(manager().GetCommonConfig<int>("Missing"), 0);
    EXPECT_FLOAT_EQ(manager().GetCommonConfig<float>("Half"), 1000.5f);
    EXPECT_EQ(manager().GetCommonConfig<std::string>("Text"), " spaced ");
    EXPECT_EQ(manager().GetCommonConfig<std::string>("Missing"), "");

    // The result tells whether the row exists, not whether its value could be read: Frac gives
    // true and 0. The start value of -1 shows that the output is overwritten.
    int value = -1;
    EXPECT_TRUE(manager().GetCommonConfig("Frac", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(manager().GetCommonConfig("Missing", value));
    EXPECT_EQ(value, 0);
    // A switch is on only for exactly "1".
    EXPECT_NE(tables().FindRefCommonConfig("EnableServerlessMode")->Value(), "1");
    EXPECT_EQ(DataManager::ToType<int>("\t-7\n"), -7);
    EXPECT_EQ(DataManager::ToType<int>("7e1"), 0);
}

TEST_F(DataManagerTest, LoadsTheTablesAtMostOncePerRun) {
    cacheData = MakeZip({{"RefStage.ref", "7;seven"}});
    manager().Load();
    EXPECT_TRUE(manager().IsLoadTable());
    // Both later calls are ignored, so stage 8 does not arrive and the one row stays stage 7.
    manager().Load(MakeZip({{"RefStage.ref", "8;eight"}}));
    manager().Load();
    ASSERT_EQ(tables().GetRefStages().size(), 1u);
    EXPECT_NE(tables().FindRefStage(7), nullptr);
}

TEST_F(DataManagerTest, TheBuiltInFallbackKeepsRecordsTakenBeforeAlive) {
    manager().Load(MakeZip({{"RefStage.ref", "7;seven"}}));
    // This pointer is kept across Clear and the next load. Lookups then no longer find stage 7,
    // but the record already handed out must still be readable.
    const auto* seven = tables().FindRefStage(7);
    ASSERT_NE(seven, nullptr);
    // A later load whose archive fails falls back to the built-in tables.
    manager().Clear();
    manager().Load(MakeZip({{"RefStage.ref", "not a number;x"}}));
    EXPECT_EQ(tables().FindRefStage(7), nullptr);
    EXPECT_GE(tables().GetRefStages().size(), 3u);
    EXPECT_EQ(seven->StageName(), "seven");
}

TEST_F(DataManagerTest, AnArchiveThatFailsLeavesAClearErrorAndTheBuiltInTables) {
    cacheData = MakeZip({{"RefCat.ref", "99;1"}, {"RefStage.ref", "not a number;x"}});
    manager().Load();
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "RefStage"));
    EXPECT_GE(tables().GetRefStages().size(), 3u);
    EXPECT_EQ(tables().FindRefCat(99), nullptr);  // nothing of the failed archive stays
    EXPECT_EQ(tables().FindRefCommonConfig("EnableServerlessMode")->Value(), "1");
}

TEST_F(DataManagerTest, NoArchiveAtAllFallsBackToTheBuiltInTables) {
    manager().Load();
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no table archive"));
    EXPECT_GE(tables().GetRefStages().size(), 3u);

    manager().Clear();
    // The tables of the first load would satisfy the last check, so an empty manager replaces
    // them. The count then shows that the empty span itself led to the built-in tables.
    CSingleton<CReferenceManager>::Instance() = CReferenceManager();
    manager().Load(std::span<const std::uint8_t>{});
    EXPECT_GE(tables().GetRefStages().size(), 3u);
}

TEST_F(DataManagerTest, TheDefaultSourceIsTheBuiltInArchive) {
    DataManager::SetCacheDataSource(nullptr);
    manager().Load();
    EXPECT_GE(tables().GetRefStages().size(), 3u);
    // A fallback would give the same tables but log an error, so the empty log tells the two
    // apart.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(DataManagerTest, AnArchiveLackingTablesTheGameNeedsIsRefusedAndItsSourceTold) {
    DataManager::SetRequiredTables({"RefStage", "RefCat"});
    cacheData = MakeZip({{"RefStage.ref", "7;seven"}});
    manager().Load();
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "lacks tables the game needs: RefCat"));
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(tables().FindRefStage(7), nullptr);  // the built-in tables instead
    EXPECT_GE(tables().GetRefStages().size(), 3u);

    // The built-in archive holds every table the game needs.
    manager().Clear();
    DataManager::SetRequiredTables(DataManager::DefaultRequiredTables());
    DataManager::SetCacheDataSource(nullptr);
    // Drops the error of the first load, whose "lacks" would fail the last check.
    log.Clear();
    manager().Load();
    EXPECT_FALSE(log.Contains(engine::Log::Level::Error, "lacks"));
}
