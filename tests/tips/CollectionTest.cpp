/*
 * Tests the collection, whose items have a level from which value, price and text follow by one
 * table row each. The fixture installs recording screens and three rows, and Manager() then runs
 * the Init that reads the saved levels from the account. A test that wants a saved level therefore
 * writes it to the account before it calls Manager(). Raises go through SetLevelById, and the
 * counters in the fakes show what the screens were told.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/services/AccountManager.h"
#include "platform/engine/Application.h"
#include "platform/localization/LocalizationManager.h"
#include "simulation/CollectionManager.h"
#include "simulation/CollectionScreen.h"
#include "tests/stage/StageWorld.h"

namespace {

using stage_test::StageWorld;
using Kind = CollectionManager::ConditionType;
using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::CRefCollection;

struct FakeCollection : CollectionScreen {
    int refreshes = 0, updates = 0;
    void Refresh() override { ++refreshes; }
    void UpdateDatas() override { ++updates; }
};

struct CollectionScreens : stage_test::RecordingScreens {
    FakeCollection collection;
    int boostBonusChanges = 0;
    CollectionScreen* Collection() override { return &collection; }
    void BoostBonusChanged() override { ++boostBonusChanges; }
};

class Collection : public StageWorld {
protected:
    // The translations are static state that tests here replace, so they are reset or the next
    // test would read them.
    void TearDown() override {
        LocalizationManager::Reset();
        StageWorld::TearDown();
    }
    void SetUp() override {
        StageWorld::SetUp();
        auto installed = std::make_unique<CollectionScreens>();
        // The raw pointer is taken before the move, since StageScreens owns the recorder
        // afterwards and the fixture merely looks at it.
        fakes = installed.get();
        StageScreens::Install(std::move(installed));
        // The worked example first, then a boost item and the next item in line.
        stage_test::SetTable<CRefCollection>({"1;1;100000;50000;100;150;5;Icon_Tip;Desc_Tip",
                                              "2;3;2000000;100000;40;30;10;Icon_Boost;Desc_Boost",
                                              "3;8;0;50000;80;60;10;Icon_Speed;Desc_Speed"},
                                             &CReferenceManager::RegistRefCollection);
    }
    // Init runs on every call, so the tests call this once, after preparing the account, and keep
    // the reference.
    CollectionManager& Manager() {
        CollectionManager::Instance().Init();
        return CollectionManager::Instance();
    }

    CollectionScreens* fakes = nullptr;
};

TEST_F(Collection, TheWorkedExampleLevelByLevel) {
    LocalizationManager::SetTranslations("en", {});  // the texts' own fallbacks
    CollectionManager& manager = Manager();
    CollectionItem& tip = *manager.GetData(Kind::eTipRate);
    struct Row {
        int level;
        float value, added;
        long long price;
        const char* text;
    };
    // The row's numbers in ten-thousandths give a value of 10 + 5 x level, of which 5 x level is
    // the added part: level 3 has 25 and 15. The price is 100 at level 0 and 150 x level from
    // there on, so 450 at level 3. Level 5 is the highest, has no next value and so shows no text.
    const std::vector<Row> rows = {{0, 10, 0, 100, "UnLocked"}, {1, 15, 5, 150, "15% > 20%"},
                                   {2, 20, 10, 300, "20% > 25%"}, {3, 25, 15, 450, "25% > 30%"},
                                   {5, 35, 25, 750, ""}};
    // One call raises one level, so the step from 3 to 5 takes two calls. The rows must stay in
    // rising order, because the loop cannot lower a level.
    for (const Row& row : rows) {
        while (tip.level < row.level) manager.SetLevelById(tip.id);
        EXPECT_EQ(tip.level, row.level);
        EXPECT_FLOAT_EQ(tip.GetValue(), row.value) << row.level;
        EXPECT_FLOAT_EQ(manager.GetValue(Kind::eTipRate), row.value) << row.level;
        EXPECT_FLOAT_EQ(tip.GetAddedValue(), row.added) << row.level;
        EXPECT_EQ(tip.GetPrice(), row.price) << row.level;
        EXPECT_EQ(tip.GetNextValueString(), row.text) << row.level;
    }
    // The description's default is the level 1 value, 10 + 5, even while the item stands at level
    // 5.
    EXPECT_FLOAT_EQ(tip.GetDescDefaultValue(), 15);
    // A raise at the highest level changes nothing, yet the popup is still told to update once.
    const int updates = fakes->collection.updates;
    manager.SetLevelById(tip.id);
    EXPECT_EQ(tip.level, 5) << "no raise past the highest level";
    EXPECT_EQ(fakes->collection.updates, updates + 1);
    EXPECT_EQ(AccountManager::Instance().GetCollection(tip.id), 5);
}

TEST_F(Collection, TheUnlockTextIsTheTermElseTheDeviceLanguagesFallback) {
    struct Case {
        const char* language;
        bool emptied;
        engine::SystemLanguage device;
        const char* text;
    };
    // In the first two cases the device language differs from the chosen one, which proves that
    // the term wins while the table has it. Once the table is emptied, the device language alone
    // picks the fallback.
    const std::vector<Case> cases = {{"en", false, engine::SystemLanguage::Korean, "Unlock"},
                                     {"ko", false, engine::SystemLanguage::English, "잠금해제"},
                                     {"en", true, engine::SystemLanguage::Korean, "잠금해제"},
                                     {"en", true, engine::SystemLanguage::English, "UnLocked"}};
    CollectionItem& tip = *Manager().GetData(Kind::eTipRate);
    for (const Case& c : cases) {
        LocalizationManager::Reset();
        LocalizationManager::SetCurrentLanguage(c.language);
        if (c.emptied) LocalizationManager::SetTranslations(c.language, {});
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(tip.GetNextValueString(), c.text) << c.language << " " << c.emptied;
    }
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    // From level 1 the text is no longer the unlock label but the present and the next value.
    tip.SetLevel(1);
    EXPECT_EQ(tip.GetNextValueString(), "15% > 20%") << "the English term";
}

TEST_F(Collection, SavedLevelsAreReadBackAndRepaired) {
    // The account is filled before Manager(), because Init is what reads it. Item 1 ends at level
    // 5, so 99 is cut to 5, while 3 is within item 2's range and stays.
    AccountManager::Instance().SetCollection(1, 99);
    AccountManager::Instance().SetCollection(2, 3);
    CollectionManager& manager = Manager();
    EXPECT_EQ(manager.GetData(Kind::eTipRate)->level, 5);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "saved level 99"));
    EXPECT_EQ(AccountManager::Instance().GetCollection(1), 5) << "the repaired level is written back";
    EXPECT_EQ(manager.GetData(Kind::eAdIncomeBoost)->level, 3);
    EXPECT_EQ(manager.GetData(Kind::eCustomerSpeed)->level, 0) << "no entry reads 0";
    EXPECT_EQ(manager.GetData(Kind::eCustomerSpeed)->GetPrice(), 80);
    EXPECT_FLOAT_EQ(manager.GetValue(Kind::eTipValue), 0) << "a kind without an item";
    EXPECT_EQ(manager.GetData(Kind::eTipValue), nullptr);
}

TEST_F(Collection, RaisingUnlocksTheNextItemAndPushesTheBonus) {
    // A level of -1 is an item still locked. Raising item 1 to level 1 lifts item 2 from -1 to 0,
    // where it can be bought.
    AccountManager::Instance().SetCollection(2, -1);
    CollectionManager& manager = Manager();
    ASSERT_EQ(manager.GetData(Kind::eAdIncomeBoost)->level, -1);
    manager.SetLevelById(1);
    EXPECT_EQ(manager.GetData(Kind::eTipRate)->level, 1);
    EXPECT_EQ(manager.GetData(Kind::eAdIncomeBoost)->level, 0);
    EXPECT_EQ(fakes->boostBonusChanges, 0) << "a tip bonus needs no push";
    manager.SetLevelById(2);
    EXPECT_EQ(fakes->boostBonusChanges, 1);
    // The boost row gives 200 + 10 x level, so level 1 reads 210, of which 10 is added.
    EXPECT_FLOAT_EQ(manager.GetValue(Kind::eAdIncomeBoost), 210);
    EXPECT_FLOAT_EQ(manager.GetAddedValue(Kind::eAdIncomeBoost), 10);
    const int updates = fakes->collection.updates;
    manager.SetLevelById(42);
    EXPECT_EQ(fakes->collection.updates, updates + 1) << "an unknown id still refreshes the popup";
    EXPECT_EQ(fakes->boostBonusChanges, 1);
}

TEST_F(Collection, AGemChangeRefreshesThePopup) {
    // Called for its Init; the returned reference is not needed.
    Manager();
    const int refreshes = fakes->collection.refreshes;
    AccountManager::Instance().IncreaseCash(10);
    AccountManager::Instance().DecreaseCash(4);
    EXPECT_EQ(fakes->collection.refreshes, refreshes + 2);
    EXPECT_EQ(AccountManager::Instance().Cash(), 6);
}

}  // namespace
