// The restaurant-upgrade popup on the first built-in stage (start coins 100; upgrade sets 1-3).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "simulation/StageUpgradeInfo.h"
#include "support/CommonConfig.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelPopupMovShopBuy.h"
#include "ui/screens/PanelPopupRestaurantUpgrade.h"

namespace popups_test {
namespace {

// Checks what the restaurant-upgrade popup lists and what coin, gem and tutorial purchases change
// in the live stage, account and save file. A test prepares its balance or tutorial step, opens
// the popup into `popup`, then reads it through the helpers, which dereference that pointer and so
// need the popup opened first. A purchase rebuilds the rows, so the helpers are called again after
// it.
class UpgradePopup : public PopupWorld {
protected:
    std::vector<int> ListedIDs() const {
        std::vector<int> ids;
        for (const StageUpgradeInfo* info : popup->StageUpgradeInfos()) ids.push_back(info->ID());
        return ids;
    }
    std::vector<bool> GemOffers() const {
        std::vector<bool> shown;
        for (const auto& row : popup->Rows()) shown.push_back(Shown(row->_objectCashUpgrade));
        return shown;
    }
    // The reference holds until the list is rebuilt. An ID that is not listed throws, which fails
    // the running test.
    RestaurantUpgradeItem& Row(int upgradeID) {
        for (const auto& row : popup->Rows())
            if (row->Info()->ID() == upgradeID) return *row;
        throw std::logic_error("no row " + std::to_string(upgradeID));
    }
    std::string SaveFileText() const {
        std::ifstream in(stage->StageSaveData()->FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    PanelPopupRestaurantUpgrade* popup = nullptr;
};

TEST_F(UpgradePopup, ListsTwoPendingPerSetCheapestFirstWithTheGemOfferOnlyWhileNothingIsAffordable) {
    popup = Open<PanelPopupRestaurantUpgrade>();
    EXPECT_EQ(ListedIDs(), (std::vector<int>{100301, 310106, 100202, 410107, 600408, 500011}));
    EXPECT_EQ(popup->_gridUpgradeItemList->transform().childCount(), 6);
    EXPECT_EQ(GemOffers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(Row(100301)._labelCashCost->text, "2") << "150 coins at 10000 millionths: 1.5 gems, rounded up";
    EXPECT_EQ(Row(100301)._labelCosts[0]->text, "150");
    EXPECT_FALSE(Shown(Row(100301)._btnEnableUpgrade));

    // The popup is not reopened: it has to follow the coin change by itself. One affordable row
    // withdraws the gem offer from the whole list, although the second row stays disabled.
    stage->IncreaseCoin(BigDecimal(100), true);  // 200: the first row is now affordable
    EXPECT_EQ(GemOffers(), (std::vector<bool>(6, false)));
    EXPECT_TRUE(Shown(Row(100301)._btnEnableUpgrade));
    EXPECT_FALSE(Shown(Row(310106)._btnEnableUpgrade));
}

TEST_F(UpgradePopup, BuyingWithCoinsPaysOnceAndBringsTheSetsNextUpgradeIn) {
    SetCoins(BigDecimal(1000));
    popup = Open<PanelPopupRestaurantUpgrade>();
    // A Ref turns false once its object is destroyed, so the row can still be checked after the
    // frame ends, where a plain reference would dangle.
    engine::Ref<RestaurantUpgradeItem> bought(&Row(100301));
    Click(bought->_btnEnableUpgrade);
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(850));
    EXPECT_EQ(ListedIDs(), (std::vector<int>{310106, 100202, 410107, 200303, 600408, 500011}))
        << "set 1 had five pending: its third comes in";
    EXPECT_EQ(popup->_gridUpgradeItemList->transform().childCount(), 6) << "the old rows left the grid at once";
    ASSERT_TRUE(bought) << "the old row is destroyed at the end of the frame";
    // Called directly, past the button, so the row itself has to refuse the second payment.
    bought->CoinUpgrade();
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(850)) << "a second tap on the bought row pays nothing";
    Frames();
    EXPECT_FALSE(bought);
}

TEST_F(UpgradePopup, AGemPurchaseStoresTheBoughtFlagBeforeTheGemsGo) {
    SetGems(10);
    popup = Open<PanelPopupRestaurantUpgrade>();
    // Taken before the tap, because the purchase removes this row.
    const int offerRow = Row(100301).Info()->GroupRowID();
    bool flagOnDiskWhenGemsWent = false;
    auto previous = AccountManager::cashChanged;
    // Runs while the gems change and reads the file as it is at that point. If the flag were
    // stored later, a stop in between would cost the gems without giving the upgrade.
    AccountManager::cashChanged = [&] {
        flagOnDiskWhenGemsWent = SaveFileText().find(std::to_string(offerRow)) != std::string::npos;
    };
    Click(Row(100301)._btnCashUpgrade);
    // The callback is static and the lambda refers to locals, so it must not outlast this test.
    AccountManager::cashChanged = previous;
    EXPECT_EQ(AccountManager::Instance().Cash(), 8);
    EXPECT_TRUE(flagOnDiskWhenGemsWent);
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(100));
    EXPECT_EQ(ListedIDs().front(), 310106);
}

TEST_F(UpgradePopup, TooFewGemsOpensTheNoticeAndChangesNothing) {
    SetGems(1);
    popup = Open<PanelPopupRestaurantUpgrade>();
    Click(Row(100301)._btnCashUpgrade);
    EXPECT_TRUE(Shown(PrefabManager::Instance().Get<PanelPopupMovShopBuy>()));
    EXPECT_EQ(AccountManager::Instance().Cash(), 1);
    EXPECT_EQ(ListedIDs().front(), 100301);
}

TEST_F(UpgradePopup, TheTutorialUpgradeIsFreeAndWalksStepsTwelveToFifteen) {
    // Set before opening, since opening moves step 12 to 13; the purchase then gives 14 and
    // closing the popup 15.
    SetStep(12);
    popup = Open<PanelPopupRestaurantUpgrade>();
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 13);
    RestaurantUpgradeItem& free = Row(100301);
    EXPECT_TRUE(free.isTutorial);
    EXPECT_EQ(free._labelCosts[0]->text, "Free");
    EXPECT_TRUE(Shown(free._btnEnableUpgrade)) << "enabled with 100 coins for a 150 cost";
    Click(free._btnEnableUpgrade);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 14);
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(100));
    popup->OutNow(false);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 15);
}

TEST(UpgradeGemPrice, FollowsTheExchangeRateAndTreatsBadRatesAsMissing) {
    struct Case {
        const char* rate;  // nullptr: no row
        const char* cost;
        std::optional<int64_t> gems;
    };
    // 100 coins cost 100 * 10000 / 1000000 = 1 gem. A missing or unreadable rate charges one gem
    // per coin. 1e+30 coins would need 1e28 gems, beyond int64_t, so there is no price.
    for (const Case& c : {Case{"10000", "150", 2}, Case{"10000", "100", 1}, Case{nullptr, "150", 150},
                          Case{"many", "150", 150}, Case{"10000", "0", 0}, Case{"10000", "1e+30", std::nullopt}}) {
        SCOPED_TRACE(std::string(c.rate ? c.rate : "-") + " " + c.cost);
        // Without a rate, an unrelated row replaces the one left by the preceding case.
        if (c.rate)
            SetCommonConfig({{"GemExchangeRate", c.rate}});
        else
            SetCommonConfig({{"OfflineRevenueMinTimeMin", "5"}});
        EXPECT_EQ(RestaurantUpgradeItem::GemPrice(BigDecimal(std::string(c.cost))), c.gems);
    }
}

}  // namespace
}  // namespace popups_test
