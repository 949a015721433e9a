/*
 * Exercises the save objects against real files. A setter whose last argument is true writes the
 * whole object as JSON, and Load reads such a file over the values already held. Tests write an
 * object, then compare the exact text or load it into a second object. Paths follow the data
 * folder of the running engine services, which is new for each test. The later tests damage files
 * or block writes to pin down what stays in memory, on disk and in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "refdata/AccountSaveData.h"
#include "refdata/StageSaveData.h"
#include "tests/refdata/EngineFixture.h"

using ProjectQZR::Shared::BigDecimal;
using namespace testing_refdata;
namespace fs = std::filesystem;

namespace {

class SaveDataTest : public EngineTest {
protected:
    // Reads in binary mode, so line ends are compared as stored. A file that cannot be opened
    // gives an empty text, which shows up as a mismatch with the expected one.
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Creates the parent folder first, since a test may plant a file before any save has made it.
    // The unnamed stream closes at the end of its statement, so the text can be read as soon as
    // this returns.
    static void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A stage save with the first values a stage load gives it.
    static StageSaveData FirstValues(std::string_view prefix) {
        StageSaveData save(prefix);
        // Every setter here gets false, so building the object leaves no file behind and the test
        // decides when the first write happens.
        save.SetCoin(BigDecimal(100), false);
        save.SetTotalCookingTimeMultiple(1, false);
        save.SetTotalCookingSellPriceMultiple(1, false);
        save.SetStartCustomerCount(3, false);
        save.SetCustomerSpawnInterval(6, false);
        save.SetGroupLevel(1, 0, false);
        save.SetGroupLevelUpCost(1, BigDecimal(20), false);
        save.SetGroupCookingSellPrice(1, BigDecimal(10), false);
        save.SetBuilingState(10101, BuildingState::Activate, false);
        save.SetBuilingState(10102, BuildingState::Deactivate, false);
        save.SetStageUpgrade(100101, false, false);
        return save;
    }
};

}  // namespace

TEST_F(SaveDataTest, FilesAreNamedAfterTheObjectInTheSaveFolder) {
    // An empty prefix adds no underscore, while "2R1003" is joined to the class name with one.
    EXPECT_EQ(AccountSaveData("").FilePath(), fs::path(data.path()) / "SaveData" / "AccountSaveData.json");
    EXPECT_EQ(StageSaveData("2R1003").FilePath().filename(), "2R1003_StageSaveData.json");
    // A prefix from outside data cannot lead out of the folder.
    StageSaveData hostile("../../outside/x");
    EXPECT_EQ(hostile.FilePath().parent_path(), SaveData::SaveFolder());
    hostile.SetCoin(BigDecimal(1), true);
    EXPECT_TRUE(fs::exists(hostile.FilePath()));
}

// A save object keeps its paths and text from one write to the next: each write still lands in
// the save folder of the data folder in use, made again when it went, and holds only its own text.
TEST_F(SaveDataTest, EachWriteGoesWholeToTheSaveFolderOfTheDataFolderInUse) {
    // The expected text byte for byte: two spaces of indent, _cash before _collectionLevels, and a
    // line feed at the end.
    const auto text = [](std::int64_t cash, const std::string& levels) {
        return "{\n  \"_cash\": " + std::to_string(cash) + ",\n  \"_collectionLevels\": " + levels + "\n}\n";
    };
    const std::string levels = "{\n    \"1\": 12345,\n    \"2\": 67890\n  }";
    AccountSaveData account("");
    account.SetCollection(1, 12345);
    account.SetCollection(2, 67890);
    const fs::path first = account.FilePath();
    // The object has already written here, so this checks that a later write makes the missing
    // folder again.
    fs::remove_all(SaveData::SaveFolder());
    account.SetCash(1234567890123, true);
    EXPECT_EQ(ReadFile(first), text(1234567890123, levels));

    TempFolder other;
    // Restarting the services on another folder moves the save folder under a living object.
    // TearDown later shuts down this second start.
    engine::EngineServices::Shutdown();
    engine::ServicesOptions options;
    options.dataFolder = other.path();
    engine::EngineServices::Start(options);
    // The number shrinks from thirteen digits to one, so a remainder of the longer text would show
    // up behind the closing brace.
    account.SetCash(8, true);  // a shorter text than the last
    EXPECT_EQ(account.FilePath(), fs::path(other.path()) / "SaveData" / "AccountSaveData.json");
    EXPECT_EQ(ReadFile(account.FilePath()), text(8, levels));
    EXPECT_EQ(ReadFile(first), text(1234567890123, levels));
}

TEST_F(SaveDataTest, AccountSaveWritesOnlyRealChangesOfGemsAndEveryCollectionLevel) {
    AccountSaveData account("");
    EXPECT_EQ(account._cash, 0);
    EXPECT_EQ(account.GetCollection(1), 0);
    account.SetCash(30, true);
    EXPECT_EQ(ReadFile(account.FilePath()), "{\n  \"_cash\": 30,\n  \"_collectionLevels\": {}\n}\n");

    // With the file gone, a new write becomes visible. Cash of 30 again must not bring the file
    // back, while SetCollection writes even level 0, which is what a missing level already reads
    // as.
    fs::remove(account.FilePath());
    account.SetCash(30, true);
    EXPECT_FALSE(fs::exists(account.FilePath()));
    account.SetCollection(1, 0);
    EXPECT_TRUE(fs::exists(account.FilePath()));
    account.SetCollection(2, 4);

    AccountSaveData loaded("");
    loaded.Load();
    EXPECT_EQ(loaded._cash, 30);
    EXPECT_EQ(loaded.GetCollection(2), 4);
    EXPECT_EQ(loaded._collectionLevels, account._collectionLevels);
}

TEST_F(SaveDataTest, StageSaveFileFormatKeepsTheBigDecimalPartsExactly) {
    StageSaveData save("1001");
    save.SetCoin(BigDecimal(15000), false);
    save.SetTotalCookingTimeMultiple(1, false);
    save.SetTotalCookingSellPriceMultiple(1.2f, false);
    save.SetStartCustomerCount(3, false);
    save.SetCustomerSpawnInterval(5.4f, false);
    save.SetServerCount(CatType::Chef, 1, false);
    save.AddCatSpeed(CatType::Waiter, 1.2f, false);
    save.SetGroupLevel(1, 2, false);
    // The trailing zero is part of the stored form: 1.150 with exponent 2 is the number 115, and
    // it must not come out as 1.15.
    save.SetGroupLevelUpCost(1, BigDecimal::FromStoredParts(Decimal::ParseInvariant("1.150"), 2), false);
    save.SetGroupCookingSellPrice(1, BigDecimal(-12), false);
    save.SetGroupCookingSellPriceMultiple(1, 1.5f, false);
    save.SetBuilingState(10101, BuildingState::Activate, false);
    save.SetBuilingState(10102, BuildingState::Prepare, false);
    // The only setter with true. It writes the whole object, including the values set before it
    // without a write.
    save.SetStageUpgrade(100101, true, true);

    // 15000 is stored as 1.5 with exponent 4, and -12 as -1.2 with exponent 1, its sign being
    // repeated in IsNegative. Cat types are written by name but building states as numbers, whole
    // floats keep their ".0", and empty maps still appear. The order of the members is part of the
    // comparison.
    EXPECT_EQ(ReadFile(save.FilePath()), R"({
  "_coin": {
    "Mantissa": 1.5,
    "Exponent": 4,
    "IsNegative": false
  },
  "_totalCookingTimeMultiple": 1.0,
  "_totalCookingSellPriceMultiple": 1.2,
  "_startCustomerCount": 3,
  "_customerSpawnInterval": 5.4,
  "_serverCounts": {
    "Chef": 1
  },
  "_activeServerCounts": {},
  "_catSpeeds": {
    "Waiter": 1.2
  },
  "_groupLevels": {
    "1": 2
  },
  "_groupLevelUpCosts": {
    "1": {
      "Mantissa": 1.150,
      "Exponent": 2,
      "IsNegative": false
    }
  },
  "_groupCookingSellPrices": {
    "1": {
      "Mantissa": -1.2,
      "Exponent": 1,
      "IsNegative": true
    }
  },
  "_groupCookingSellPriceMultiples": {
    "1": 1.5
  },
  "_groupCookingTimeMultiples": {},
  "_buildingStates": {
    "10101": 2,
    "10102": 1
  },
  "_stageUpgrades": {
    "100101": true
  }
}
)");

    // Starts from values that differ from the saved ones, such as a coin of 100 and building 10102
    // deactivated, so the checks cannot pass without the load.
    StageSaveData loaded = FirstValues("1001");
    loaded.Load();
    // Mantissas are compared as text, because 1.150 and 1.15 are equal as numbers but differ in
    // stored form.
    EXPECT_EQ(loaded._coin.Mantissa().ToInvariantString(), "1.5");
    EXPECT_EQ(loaded._coin.Exponent(), 4);
    EXPECT_EQ(loaded.GetGroupLevelUpCost(1).Mantissa().ToInvariantString(), "1.150");
    EXPECT_EQ(loaded.GetGroupCookingSellPrice(1).Mantissa().ToInvariantString(), "-1.2");
    EXPECT_EQ(loaded._totalCookingSellPriceMultiple, 1.2f);
    EXPECT_EQ(loaded._customerSpawnInterval, 5.4f);
    EXPECT_EQ(loaded.GetCatSpeed(CatType::Waiter), 1.2f);
    EXPECT_EQ(loaded.GetBuilingState(10102), BuildingState::Prepare);
    EXPECT_TRUE(loaded.GetStageUpgrade(100101));
    EXPECT_EQ(loaded._buildingStates, save._buildingStates);
}

TEST_F(SaveDataTest, LoadingMergesMapsAndLeavesAbsentMembersAlone) {
    WriteFile(StageSaveData("1002").FilePath(), R"({
      "_groupLevels": {"1": 7, "9": 3},
      "_coin": {"IsNegative": true, "Exponent": 0, "Mantissa": 5.0},
      "_buildingStates": {"10102": 1},
      "_somethingElse": [1, 2, 3]
    })");
    StageSaveData save = FirstValues("1002");
    save.Load();
    EXPECT_EQ(save.GetGroupLevel(1), 7);
    EXPECT_EQ(save.GetGroupLevel(9), 3);  // a group the stage no longer has stays
    // The sign follows the mantissa of 5.0, so the IsNegative of true in the file has no effect.
    EXPECT_FALSE(save._coin.IsNegative());
    EXPECT_EQ(save._coin.Mantissa().ToInvariantString(), "5.0");
    // The file names only building 10102. Maps are merged key by key, so 10101 keeps its first
    // value.
    EXPECT_EQ(save.GetBuilingState(10101), BuildingState::Activate);
    EXPECT_EQ(save.GetBuilingState(10102), BuildingState::Prepare);
    EXPECT_EQ(save._startCustomerCount, 3);
    EXPECT_EQ(save.GetGroupCookingSellPrice(1), BigDecimal(10));

    // Without a file, Load leaves the object as it was, with its coin of 100.
    StageSaveData fresh = FirstValues("never-saved");
    fresh.Load();
    EXPECT_EQ(fresh._coin, BigDecimal(100));
}

TEST_F(SaveDataTest, SettersFollowTheWriteRules) {
    StageSaveData save = FirstValues("1003");
    save.SetCoin(BigDecimal(12), true);
    // The coin is rounded up to a whole number: 12.3 is held as 13. That is why 13 counts as
    // unchanged below.
    save.SetCoin(BigDecimal(12.3), true);
    EXPECT_EQ(save._coin, BigDecimal(13));
    fs::remove(save.FilePath());
    save.SetCoin(BigDecimal(13), true);  // equal: nothing written
    EXPECT_FALSE(fs::exists(save.FilePath()));
    save.SetStartCustomerCount(3, true);
    EXPECT_FALSE(fs::exists(save.FilePath()));
    save.SetGroupLevel(1, 0, true);  // map setters write even an unchanged value
    EXPECT_TRUE(fs::exists(save.FilePath()));

    // A missing speed reads as 1 and a missing count as 0. AddCatSpeed multiplies, so starting
    // from 1 two calls with 1.2 give 1.2 and then about 1.44.
    EXPECT_EQ(save.GetCatSpeed(CatType::Waiter), 1.0f);
    EXPECT_EQ(save.GetServerCount(CatType::Chef), 0);
    save.AddCatSpeed(CatType::Chef, 1.2f, false);
    EXPECT_EQ(save.GetCatSpeed(CatType::Chef), 1.2f);
    save.AddCatSpeed(CatType::Chef, 1.2f, false);
    EXPECT_EQ(save.GetCatSpeed(CatType::Chef), 1.2f * 1.2f);
}

TEST_F(SaveDataTest, AFileThatCannotBeReadWholeIsReportedKeptAsideAndItsGoodMembersRead) {
    struct Case {
        const char* text;
        std::int64_t cash;  // what the object holds after loading
    };
    // The expected cash shows how far reading gets. Text that is not one complete JSON object
    // gives nothing, so the 5 before the missing brace is not taken, while a bad level beside a
    // good _cash still leaves 5. The number of twenty nines does not fit 64 bits and is refused
    // rather than clamped.
    const Case cases[] = {
        {"not json at all", 0},
        {"[1, 2]", 0},
        {R"({"_cash": "many"})", 0},
        {R"({"_collectionLevels": null})", 0},
        {R"({"_collectionLevels": {"one": 1}})", 0},
        {R"({"_cash": 5, "_collectionLevels": {"1": 2.5}})", 5},
        {R"({"_cash": 99999999999999999999})", 0},
        {"{\"_cash\": 5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        AccountSaveData account("");
        // Level 1 must survive every case as 1: neither null nor the unreadable 2.5 may clear or
        // change it.
        account._collectionLevels.Set(1, 1);
        WriteFile(account.FilePath(), c.text);
        account.Load();
        EXPECT_EQ(account._cash, c.cash);
        EXPECT_EQ(account.GetCollection(1), 1);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "AccountSaveData.json"));
        // The damaged file is kept aside, not overwritten by the next save.
        fs::path damaged = account.FilePath();
        damaged += ".damaged";
        EXPECT_EQ(ReadFile(damaged), c.text);
        EXPECT_FALSE(fs::exists(account.FilePath()));
        // Frees the plain ".damaged" name for the next case, since a second kept copy would get a
        // numbered name.
        fs::remove(damaged);
    }
    // One bad member costs only that member.
    StageSaveData stage = FirstValues("1004");
    // The coin is taken whole or not at all: its mantissa is unreadable, so the readable exponent
    // of 1 is not applied either and the coin stays 100.
    WriteFile(stage.FilePath(), R"({"_coin": {"Mantissa": "lots", "Exponent": 1}, "_startCustomerCount": 9})");
    stage.Load();
    EXPECT_EQ(stage._coin, BigDecimal(100));
    EXPECT_EQ(stage._startCustomerCount, 9);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "_coin"));
}

TEST_F(SaveDataTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
    AccountSaveData account("");
    const char* texts[] = {"first damage", "second damage", "third damage"};
    for (const char* text : texts) {
        WriteFile(account.FilePath(), text);
        // Load moves the damaged file aside, so each round plants a new one at the same path and
        // needs another free name for the copy. The first has no number and the next ones count
        // from 2.
        account.Load();
    }
    fs::path kept = account.FilePath();
    EXPECT_EQ(ReadFile(kept.string() + ".damaged"), "first damage");
    EXPECT_EQ(ReadFile(kept.string() + ".damaged.2"), "second damage");
    EXPECT_EQ(ReadFile(kept.string() + ".damaged.3"), "third damage");
}

TEST_F(SaveDataTest, AWriteThatFailsOrIsInterruptedLeavesTheOldFileWhole) {
    AccountSaveData account("");
    account.SetCash(10, true);
    const std::string old = ReadFile(account.FilePath());

    // A write interrupted before its rename leaves only a stray temporary file.
    fs::path temporary = account.FilePath();
    temporary += ".tmp";
    // The stray text is cut short and starts with a 4, so a load that looked at it could not pass
    // the check for 10.
    WriteFile(temporary, "{\"_cash\": 4");
    AccountSaveData reread("");
    reread.Load();
    EXPECT_EQ(reread._cash, 10);

    // A write that cannot finish reports it and keeps the old file.
    fs::remove(temporary);
    // A folder at the temporary path cannot be opened as a file, and the entry inside it keeps a
    // plain remove from clearing the way.
    fs::create_directories(temporary / "blocked");
    account.SetCash(11, true);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "could not be written"));
    EXPECT_EQ(ReadFile(account.FilePath()), old);

    fs::remove_all(temporary);
    // The same object can write again once the obstacle is gone. 12 differs from both the stored
    // 10 and the failed 11, so the setter cannot skip it as unchanged.
    account.SetCash(12, true);
    AccountSaveData after("");
    after.Load();
    EXPECT_EQ(after._cash, 12);
}
