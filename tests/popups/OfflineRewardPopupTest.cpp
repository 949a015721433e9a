// The offline-earnings popup: counted minutes, the amount, and one claim per showing.
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "simulation/BuildingGroup.h"
#include "simulation/CollectionManager.h"
#include "support/CommonConfig.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupOfflineReward.h"
#include "core/formatting/StoredTime.h"

namespace popups_test {
namespace {

// A dish every 3 seconds is 20 a minute, at 10 coins each 200 a table, so two tables earn 400.
class OfflinePopup : public PopupWorld {
protected:
    // Two open cooking tables of dish 101 (price 10, 3 s): 400 coins a minute.
    void SetUp() override {
        // The save has to be in place before the base class sets up the stage, or the two tables
        // would not be open. The check after it guards the figure on which all amounts below rest.
        data.Write("SaveData/1001_StageSaveData.json", R"({"_buildingStates": {"10102": 2, "10103": 2}})");
        PopupWorld::SetUp();
        ASSERT_EQ(PanelPopupOfflineReward::GetCoinPre1Min(), BigDecimal(400));
        // Starting from zero, the balance after a claim is exactly what was paid.
        SetCoins(BigDecimal(0));
    }
    static void AwayFor(engine::TimeSpan span) {
        StoredTime::Store(PanelMain::LastPlayTimeKey, engine::Clock::UtcNow() - span);
    }
    // The multiple is given in millionths: 300000 is the factor 0.3 in the amounts below.
    static void Config(int maxMinutes) {
        SetCommonConfig({{"ExpectedRevenueMultiple", "300000"},
                         {"OfflineRevenueMinTimeMin", "5"},
                         {"OfflineRevenumMaxTimeMin", std::to_string(maxMinutes)}});
    }
    PanelPopupOfflineReward* OpenPopup() { return Open<PanelPopupOfflineReward>(); }
};

TEST_F(OfflinePopup, CountsWholeMinutesUpToTheCapThatTheCollectionRaises) {
    struct Case {
        engine::TimeSpan away;
        int cap;
        int offlineTimeLevel;  // the offline-minutes item: 30 minutes a level
        float counted;
        float shownCap;
    };
    // 2:59:59 counts as 179 minutes because the seconds are dropped. Ten hours are 600 minutes,
    // cut to the cap of 180, or to 240 when two levels add 30 each. A cap of 0 leaves nothing to
    // count.
    for (const Case& c : {Case{engine::TimeSpan(0, 2, 59, 59), 180, 0, 179, 180},
                          Case{engine::TimeSpan(10, 0, 0), 180, 0, 180, 180},
                          Case{engine::TimeSpan(10, 0, 0), 180, 2, 240, 240},
                          Case{engine::TimeSpan(0, 30, 0), 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.counted);
        Config(c.cap);
        // The levels live in a shared manager and would carry over between cases, so each case
        // sets its own, including 0.
        for (CollectionItem& item : CollectionManager::Instance().GetAllData())
            if (item.type == static_cast<uint8_t>(CollectionManager::ConditionType::eOfflineEarningTime))
                item.SetLevel(c.offlineTimeLevel);
        AwayFor(c.away);
        // Made without its template, so Init has to work out the times with no widgets attached.
        auto* popup = engine::GameObject::Create("Offline")->AddComponent<PanelPopupOfflineReward>();
        popup->Init();
        EXPECT_FLOAT_EQ(popup->time, c.counted);
        EXPECT_FLOAT_EQ(popup->OfflineRevenueMaxTimeMin, c.shownCap);
    }
}

TEST_F(OfflinePopup, TheDoubledClaimIsTwiceThePlainOneAndAShowingPaysOnce) {
    Config(180);
    AwayFor(engine::TimeSpan(1, 0, 0));
    PanelPopupOfflineReward* popup = OpenPopup();
    EXPECT_EQ(popup->Amount(), BigDecimal(7200)) << "400 a minute x 0.3 x 60 minutes x the item's 100%";
    for (CollectionItem& item : CollectionManager::Instance().GetAllData())
        if (item.type == static_cast<uint8_t>(CollectionManager::ConditionType::eOfflineEarning)) item.SetLevel(1);
    // The amount is worked out in Init, so the raised level counts after calling it again.
    popup->Init();
    // 400 a minute x 0.3 x 60 minutes x 1.1 (value 110%) x 1.1 (the bought part counted again)
    EXPECT_EQ(popup->Amount(), BigDecimal(8712));
    EXPECT_EQ(popup->_slider->value(), 60.0f / 180.0f);
    const BigDecimal plain = popup->Amount();
    // Pays 2 x 8712 = 17424. The claim that follows returns false and leaves the balance alone.
    EXPECT_TRUE(popup->AddOfflineReward(2));
    EXPECT_EQ(stage->CurrentCoin(), plain * BigDecimal(2));
    EXPECT_FALSE(popup->AddOfflineReward(1)) << "a later claim of the same showing pays nothing";
    EXPECT_EQ(stage->CurrentCoin(), plain * BigDecimal(2));
}

TEST_F(OfflinePopup, TheCloseButtonPaysThePlainAmount) {
    Config(180);
    AwayFor(engine::TimeSpan(1, 0, 0));
    PanelPopupOfflineReward* popup = OpenPopup();
    const BigDecimal plain = popup->Amount();
    // The second button is clicked after closing has already paid, so a balance of one plain
    // amount shows that the two buttons share a single claim.
    Click(popup->_goClose);
    Click(popup->_btnGetReward);
    EXPECT_EQ(stage->CurrentCoin(), plain);
}

}  // namespace
}  // namespace popups_test
