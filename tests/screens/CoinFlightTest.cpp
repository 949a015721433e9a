// Coins earned in the restaurant, as the screens are told of them: the coin flies to the main
// screen's counter, which shows the new balance when it lands, or at once when nothing can fly.
#include <gtest/gtest.h>

#include "simulation/FXMoveManager.h"
#include "simulation/StageScreens.h"
#include "tests/screens/ScreensWorld.h"

namespace screens_test {
namespace {

class CoinFlights : public ScreensWorld {
protected:
    PanelMain* Shown() {
        if (!Load(1001)) return nullptr;
        SetStep(35);
        PanelMain* main = ShowMain();
        FXMoveManager::Instance().speed = 900;  // as in the main scene
        Frames(1);
        return main;
    }
    std::string Counter(PanelMain& main) const { return main._labelCoin->text; }
};

TEST_F(CoinFlights, AnEarnedCoinFliesToTheCounterWhichShowsTheBalanceWhenItLands) {
    PanelMain* main = Shown();
    ASSERT_NE(main, nullptr);
    const std::string before = Counter(*main);
    const int bursts = main->_labelCoin->transform().childCount();
    SetCoins(stage->CurrentCoin() + BigDecimal(5000));
    StageScreens::Current().CoinsEarnedAt({1, 0, 2});
    EXPECT_EQ(FXMoveManager::Instance().FXInfos().size(), 1u);
    EXPECT_EQ(Counter(*main), before) << "the counter waits for the coin";
    ASSERT_TRUE(world->RunUntil([&] { return Counter(*main) != before; }, 600));
    EXPECT_EQ(Counter(*main), stage->CurrentCoin().ToUnitString());
    EXPECT_EQ(main->_labelCoin->transform().childCount(), bursts + 1) << "the hit effect plays at the counter";
}

TEST_F(CoinFlights, WithoutAFlightTheCounterShowsTheBalanceAtOnce) {
    for (const bool offFx : {true, false}) {
        SCOPED_TRACE(offFx);
        PanelMain* main = Shown();
        ASSERT_NE(main, nullptr);
        FXMoveManager::Instance().OffFx(offFx);
        if (!offFx) main->coinFXTemplate = {};  // a screen without a coin effect
        SetCoins(stage->CurrentCoin() + BigDecimal(700));
        StageScreens::Current().CoinsEarnedAt({1, 0, 2});
        EXPECT_EQ(Counter(*main), stage->CurrentCoin().ToUnitString());
        EXPECT_TRUE(FXMoveManager::Instance().FXInfos().empty());
        FXMoveManager::Instance().OffFx(false);
    }
}

}  // namespace
}  // namespace screens_test
