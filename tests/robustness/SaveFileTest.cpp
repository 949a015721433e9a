#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "refdata/SaveJson.h"
#include "refdata/StageSaveData.h"
#include "tests/refdata/EngineFixture.h"
#include "tests/robustness/JsonMutator.h"

using ProjectQZR::Shared::BigDecimal;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class SaveFileRobustness : public testing_refdata::EngineTest {
protected:
    // A save as a stage in play writes it: every field and map holds values.
    static void Fill(StageSaveData& save) {
        save.SetCoin(BigDecimal("123456789.25e+40"), false);
        save.SetTotalCookingTimeMultiple(0.85f, false);
        save.SetTotalCookingSellPriceMultiple(1.5f, false);
        save.SetStartCustomerCount(3, false);
        save.SetCustomerSpawnInterval(6.25f, false);
        save.SetServerCount(CatType::Chef, 2, false);
        save.SetActiveServerCount(CatType::Waiter, 1, false);
        save.AddCatSpeed(CatType::Customer, 1.1f, false);
        save.SetGroupLevel(1, 12, false);
        save.SetGroupLevelUpCost(1, BigDecimal("2.5e+7"), false);
        save.SetGroupCookingSellPrice(1, BigDecimal(10), false);
        save.SetGroupCookingSellPriceMultiple(1, 2, false);
        save.SetGroupCookingTimeMultiple(1, 0.5f, false);
        save.SetBuilingState(10101, BuildingState::Activate, false);
        save.SetStageUpgrade(100101, true, true);
    }

    // Loads text as the stage save over a filled object and checks the promise of the save
    // reader: the object takes the members that read and writes back as it reads; a file that
    // is not read whole is kept aside byte for byte, and when it is not JSON at all the
    // object keeps its values.
    void CheckLoad(const std::string& text, int caseNumber) {
        StageSaveData save("Case");
        Fill(save);
        const std::string before = SaveJson::WriteObject(save);
        const fs::path file = save.FilePath();
        fs::path damaged = file;
        damaged += ".damaged";
        fs::remove(damaged);
        WriteFile(file, text);
        save.Load();
        const std::string after = SaveJson::WriteObject(save);
        if (fs::exists(damaged)) {
            bool parses = true;
            try {
                (void)SaveJson::Parse(text);
            } catch (const std::exception&) {
                parses = false;
            }
            if (!parses) {
                EXPECT_EQ(after, before) << "case " << caseNumber << ": unreadable text changed the object";
            }
            EXPECT_EQ(ReadFile(damaged), text) << "case " << caseNumber;
            EXPECT_FALSE(fs::exists(file)) << "case " << caseNumber;
        }
        // Whatever was read shows and writes back as it reads.
        (void)save._coin.ToUnitString();
        for (const auto& [id, cost] : save._groupLevelUpCosts) (void)cost.ToUnitString();
        StageSaveData again("Case");
        WriteFile(file, after);
        again.Load();
        EXPECT_EQ(SaveJson::WriteObject(again), after) << "case " << caseNumber << ":\n" << text;
    }

};

}  // namespace

TEST_F(SaveFileRobustness, DamagedSaveTextIsKeptAsideOrReadWhole) {
    StageSaveData real("Case");
    Fill(real);
    const std::string valid = ReadFile(real.FilePath());
    ASSERT_FALSE(valid.empty());
    robustness::Mutator random(1226);
    for (int i = 0; i < 1000; ++i) CheckLoad(random.Mutate(valid), i);
}

TEST_F(SaveFileRobustness, WellFormedSavesOfTheWrongShapeAreReadMemberByMemberAndKept) {
    StageSaveData real("Case");
    Fill(real);
    const SaveJson::Json valid = SaveJson::Json::parse(ReadFile(real.FilePath()));
    robustness::Mutator random(61);
    robustness::JsonMutator json(random);
    const std::vector<SaveJson::Json> decimals = {
        SaveJson::Json{{"Mantissa", 9.5}, {"Exponent", std::numeric_limits<std::int64_t>::max()}},
        SaveJson::Json{{"Mantissa", 9.5}, {"Exponent", std::numeric_limits<std::int64_t>::min()}},
        SaveJson::Json{{"Mantissa", 79228162514264337593543950335.0}, {"Exponent", 2}},
        SaveJson::Json{{"Mantissa", 0.0000000000000000000000000001}, {"Exponent", -100}},
        SaveJson::Json{{"Mantissa", -12345.678}, {"Exponent", 7}}};
    for (int i = 0; i < 1000; ++i)
        CheckLoad(json.Mutate(valid, decimals).dump(2, ' ', false, SaveJson::Json::error_handler_t::replace), i);
}

// Parts a save holds outside the normal form (as the file had them) display by their value,
// without overflowing the decimal.
TEST_F(SaveFileRobustness, StoredPartsOutsideTheNormalFormDisplayByTheirValue) {
    StageSaveData save("Case");
    WriteFile(save.FilePath(), R"({"_coin": {"Mantissa": 79228162514264337593543950335.0, "Exponent": 2},)"
                               R"( "_groupLevelUpCosts": {"1": {"Mantissa": 10.0, "Exponent": 5}}})");
    save.Load();
    ASSERT_EQ(save._coin.Exponent(), 2) << "kept as stored";
    EXPECT_EQ(save._coin.ToUnitString(), BigDecimal("79228162514264337593543950335e+2").ToUnitString());
    EXPECT_EQ(save.GetGroupLevelUpCost(1).ToUnitString(), "1.0b") << "10.0 x 10^5 is 1.0 x 10^6";
}

// Parts whose normal form would take the exponent beyond the 64-bit range are no value: the
// member is refused, the file kept, and the object keeps that field's value.
TEST_F(SaveFileRobustness, StoredPartsWithoutANormalFormAreRefused) {
    StageSaveData save("Case");
    Fill(save);
    const std::string before = SaveJson::WriteObject(save);
    const std::string text = R"({"_coin": {"Mantissa": 12345.5, "Exponent": 9223372036854775807}})";
    WriteFile(save.FilePath(), text);
    save.Load();
    EXPECT_EQ(SaveJson::WriteObject(save), before);
    EXPECT_EQ(ReadFile(save.FilePath().string() + ".damaged"), text);
}
