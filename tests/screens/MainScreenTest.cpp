// The main screen on the first built-in stage: the offered upgrade, the tutorial's reveals,
// the booster's rate label, the stored last play time and the offline-earnings decision.
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "simulation/StageUpgradeInfo.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/BtnAdBoost.h"
#include "ui/screens/QuickRestaurantUpgrade.h"
#include "core/formatting/StoredTime.h"

namespace screens_test {
namespace {

using namespace YARQ::ReferenceTable;

// Stage 1001's row as the table gives it, with the quick upgrade switch in field 24.
std::string StageRow(bool quickRestUpgrade) {
    // Counted from one, 23 fields stand before the switch. Adding or dropping one would move the
    // switch into another column.
    return std::string("1001;Stage_Name_1001;1;1;25;Chapter_01;Stage_1001;Background_1001;Building_1001;StageIcon_1001;"
                       "11;0;21;0;3;1;0;1;1;0;100;1001;60000;") +
           (quickRestUpgrade ? "1" : "0") + ";1;2;100;5;2;8;3;1500000;50000;NewStage_Desc_1001;100000";
}

// Offered() turns the search result into a row number, with 0 for no offer. Active() reads an
// object's own switch and not that of its parents, and takes an empty reference as inactive.
class MainScreen : public ScreensWorld {
protected:
    int Offered() {
        const StageUpgradeInfo* found = PanelMain::FindCheapestAffordableUpgrade();
        return found ? found->GroupRowID() : 0;
    }
    bool Active(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }
};

TEST_F(MainScreen, TheCheapestAffordableUpgradeIsOfferedTheFirstMetAmongEqualCosts) {
    ASSERT_TRUE(Load(1001));
    struct Case {
        int coins, offer;
    };
    // Set 1 offers 150 and 600, set 2 400 and 1200, set 3 6000 and 9000.
    for (const Case c : {Case{100, 0}, Case{150, 100101}, Case{500, 100101}, Case{9000, 100101}}) {
        SetCoins(BigDecimal(c.coins));
        EXPECT_EQ(Offered(), c.offer) << c.coins;
    }
    // With the upgrade for 150 bought, the cheapest one left within 1000 coins is the one for 400,
    // the first of set 2.
    stage->StageSaveData()->SetStageUpgrade(100101, true, false);
    SetCoins(BigDecimal(1000));
    EXPECT_EQ(Offered(), 100106) << "a bought upgrade is not offered";

    // The table is replaced by one with prices 300, 200 and 200. The first row is dearer, so
    // position alone does not win, and between the two equal ones the earlier is expected.
    SetTable<CRefRestUpgradeGroup>({"100101;1;1;100301;1;1;300;T;D;I", "100102;1;2;310106;2;1;200;T;D;I",
                                    "100103;1;3;410107;3;1;200;T;D;I"},
                                   &CReferenceManager::RegistRefRestUpgradeGroup);
    // The stage is loaded again so that it works with the new table.
    ASSERT_TRUE(Load(1001));
    SetCoins(BigDecimal(1000));
    EXPECT_EQ(Offered(), 100102) << "of two at 200 the one of the earlier set";
}

TEST_F(MainScreen, TheQuickBubbleFollowsAffordabilityUnlessTheStageFixesIt) {
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed);
        // The stage's row is registered before the load, so that the loaded stage has the switch
        // in the state under test.
        SetTable<CRefStage>({StageRow(fixed)}, &CReferenceManager::RegistRefStage);
        ASSERT_TRUE(Load(1001));
        SetStep(35);
        // 200 coins cover the upgrade for 150, so the red dot shows in both rounds and only the
        // bubble depends on the switch.
        SetCoins(BigDecimal(200));
        PanelMain* main = ShowMain();
        ASSERT_NE(main, nullptr);
        QuickRestaurantUpgrade* quick = main->_quickRestaurantUpgrade.get();
        EXPECT_TRUE(Active(main->_objectUpgradeRedDot));
        EXPECT_EQ(quick->gameObject().activeSelf(), !fixed);
        if (!fixed) {
            EXPECT_EQ(quick->BoundUpgrade()->GroupRowID(), 100101);
        }
        Frames(30);
        // This takes the balance to 0. The red dot is checked with no frame in between, so it must
        // react to the change itself, while the bubble is given 30 frames to go.
        stage->DecreaseCoin(BigDecimal(200));
        EXPECT_FALSE(Active(main->_objectUpgradeRedDot)) << "the red dot follows affordability";
        Frames(30);
        EXPECT_FALSE(quick->gameObject().activeSelf()) << "nothing affordable: the bubble went";
        // The screen is taken down so that the next round shows it anew for the stage with the
        // other switch.
        main->OutNow(false);
    }
}

TEST_F(MainScreen, TheTutorialRevealsItsPartsStepByStep) {
    ASSERT_TRUE(Load(1001));
    PanelMain* main = ShowMain();
    ASSERT_NE(main, nullptr);
    struct Case {
        int step;
        const char* shown;  // coin, cash, upgrade, collection, stage, boost, reward/settings
    };
    // Each string has one place per part, in the order given above, with a dash for hidden. Parts
    // can go again: the upgrade shows at step 12, is hidden at 13 and is back at 18.
    const Case cases[] = {{6, "-------"}, {7, "c------"}, {12, "c-u----"}, {13, "c------"}, {16, "c---s--"},
                          {18, "c-u-s--"}, {26, "ccu-s--"}, {27, "ccu-sb-"}, {29, "ccucsb-"}, {35, "ccucsbr"}};
    for (const Case& c : cases) {
        SetStep(c.step);
        main->TutorialRefresh();
        // The last place stands for two objects. Both must be active where it is shown, but where
        // it is hidden one inactive object is enough to pass.
        const bool parts[] = {Active(main->goTutoCoin),          Active(main->goTutoCash),  Active(main->goTutoUpgrade),
                              Active(main->goTutoCollection),    Active(main->goTutoStageComplete),
                              Active(main->goTutoBoost),         Active(main->goTutoAdReward) && Active(main->goTutoSetting)};
        // The letters only help the reader: a character counts as shown when it is not a dash.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(parts[i], c.shown[i] != '-') << "step " << c.step << " part " << i;
    }
}

TEST_F(MainScreen, TheRateLabelShowsWhileTheBoostRunsAndGoesTheFrameAfter) {
    ASSERT_TRUE(Load(1001));
    SetStep(35);
    PanelMain* main = ShowMain();
    ASSERT_NE(main->AdBoost(), nullptr);
    AdIncomeBoost& boost = stage->AdIncomeBoost();
    for (const float rate : {2.0f, 1.5f}) {
        boost.AddRate = rate;
        // 0.05 seconds are three frames. After one frame the boost still runs, and after three
        // more it has ended and the label has had its frame to go.
        boost.RewardIntervalTime = 0.05f;
        Frames(1);
        EXPECT_TRUE(main->_labelCoinRate->enabled());
        EXPECT_EQ(main->_labelCoinRate->text, rate == 2.0f ? "x2" : "x1.5");
        EXPECT_TRUE(main->IsBoost());
        Frames(3);
        EXPECT_FALSE(main->_labelCoinRate->enabled()) << rate;
        EXPECT_FALSE(main->IsBoost());
    }
}

// The key is deleted before each stretch of frames, so finding it again proves a new write and not
// an old one.
TEST_F(MainScreen, TheLastPlayTimeIsStoredATenthOfASecondInThenEveryFifteenSecondsAndAtQuit) {
    ASSERT_TRUE(Load(1001));
    PanelMain* main = ShowMain();
    engine::PlayerPrefs::DeleteKey(PanelMain::LastPlayTimeKey);
    // Five frames are about 0.083 seconds, still short of the tenth. Two more make about 0.117, by
    // which time it must be stored.
    Frames(5);
    EXPECT_FALSE(StoredTime::Read(PanelMain::LastPlayTimeKey));
    Frames(2);
    // Read gives an empty result when no time is stored, so this must hold before the value is
    // dereferenced below.
    ASSERT_TRUE(StoredTime::Read(PanelMain::LastPlayTimeKey));
    EXPECT_LE(engine::Clock::UtcNow() - *StoredTime::Read(PanelMain::LastPlayTimeKey), engine::TimeSpan::FromSeconds(0.05));
    engine::PlayerPrefs::DeleteKey(PanelMain::LastPlayTimeKey);
    // 14 seconds pass without a write. The 62 frames that follow bring the total to 902, just over
    // fifteen seconds.
    Frames(14 * 60);
    EXPECT_FALSE(StoredTime::Read(PanelMain::LastPlayTimeKey));
    Frames(62);
    EXPECT_TRUE(StoredTime::Read(PanelMain::LastPlayTimeKey));
    const std::string text = engine::PlayerPrefs::GetString(PanelMain::LastPlayTimeKey, "");
    EXPECT_EQ(text.back(), 'Z') << "UTC in the round-trip form: " << text;

    // The mark is set to 1 so that its reset at quit can be seen. Reading it back with the default
    // -1 tells a stored 0 from a missing key.
    engine::PlayerPrefs::SetInt(PanelMain::NewStageKey, 1);
    engine::PlayerPrefs::DeleteKey(PanelMain::LastPlayTimeKey);
    main->OnApplicationQuit();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelMain::NewStageKey, -1), 0);
    EXPECT_TRUE(StoredTime::Read(PanelMain::LastPlayTimeKey));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "main screen: coins 100, gems "));
}

TEST_F(MainScreen, OfflineEarningsAreOfferedAfterFiveMinutesAwayWithAnEarningDishFromStep34) {
    data.Write("SaveData/1001_StageSaveData.json", R"({"_buildingStates": {"10102": 2}})");
    ASSERT_TRUE(Load(1001));
    const auto ago = [](double seconds) { return engine::Clock::UtcNow().Add(engine::TimeSpan::FromSeconds(-seconds)); };
    struct Case {
        int step;
        double away;  // negative: a time ahead
        bool offered;
    };
    // The limit is included: 300 seconds are enough and 299 are not. A whole day away does not
    // help at step 33, and a stored time ahead of the clock gives no offer at step 35.
    for (const Case c : {Case{34, 299, false}, Case{34, 300, true}, Case{35, 3600, true}, Case{33, 86400, false},
                         Case{35, -600, false}}) {
        SetStep(c.step);
        StoredTime::Store(PanelMain::LastPlayTimeKey, ago(c.away));
        EXPECT_EQ(PanelMain::ShouldOfferOfflineEarnings(), c.offered) << c.step << " " << c.away;
    }
    // The step is still 35 from the last case and the dish still earns, so only the stored text
    // can prevent the offer.
    engine::PlayerPrefs::SetString(PanelMain::LastPlayTimeKey, "12/29/2026 10:00:00 AM");
    EXPECT_FALSE(PanelMain::ShouldOfferOfflineEarnings()) << "an unreadable time counts no minutes away";
    engine::PlayerPrefs::DeleteKey(PanelMain::LastPlayTimeKey);
    EXPECT_FALSE(PanelMain::ShouldOfferOfflineEarnings());
}

// The conditions for an offer are met from the start: an earning dish, ten minutes away and step
// 35. Only the phase and the number of showings decide whether the popup is asked for.
TEST_F(MainScreen, TheScreenAsksForTheOfflinePopupOnceAtItsFirstShowingInPlay) {
    data.Write("SaveData/1001_StageSaveData.json", R"({"_buildingStates": {"10102": 2}})");
    int opened = 0;
    PanelMain::hooks.openOfflineEarnings = [&] { ++opened; };
    StoredTime::Store(PanelMain::LastPlayTimeKey, engine::Clock::UtcNow().Add(engine::TimeSpan::FromMinutes(-10)));
    ASSERT_TRUE(Load(1001));
    SetStep(35);
    bool inPlay = false;
    Stage::isMainPhase = [&] { return inPlay; };
    PanelMain* main = ShowMain();
    ASSERT_NE(main, nullptr);
    Frames(2);
    EXPECT_EQ(opened, 0) << "shown before play (the stage still loading): no check yet";
    // The screen is taken out and played again because the check belongs to a showing. The first
    // showing, before play, must not have used up the single request.
    main->OutNow(false);
    inPlay = true;
    UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
    Frames(2);
    EXPECT_EQ(opened, 1);
    main->OutNow(false);
    UIPopupPanelManager::Play(main, UIPopupLevel::Bottom);
    EXPECT_EQ(opened, 1) << "once per run";
    // The function refers to a local variable of this test, so it is removed before that variable
    // goes.
    Stage::isMainPhase = nullptr;
}

// Five hours away at step 35 would be enough, but no save file is written here, so the freshly
// loaded stage has no dish that earns.
TEST_F(MainScreen, NoDishEarningMeansNoOfflineEarnings) {
    ASSERT_TRUE(Load(1001));
    SetStep(35);
    StoredTime::Store(PanelMain::LastPlayTimeKey, engine::Clock::UtcNow().Add(engine::TimeSpan::FromHours(-5)));
    EXPECT_FALSE(PanelMain::ShouldOfferOfflineEarnings());
}

}  // namespace
}  // namespace screens_test
