// Orders and receipts: timers, prices, payment and the moves of a dish from ordered to eaten.
#include <gtest/gtest.h>

#include "simulation/Order.h"
#include "simulation/OrderRecipt.h"
#include "tests/stage/StageWorld.h"
#include "tests/support/ReferenceTables.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// Follows orders from the stove to the till, alone and grouped in a receipt. A single order is
// started, polled for its remaining time as frames are stepped, and then paid into the stage's
// balance. A receipt moves its units from ordered to served to eaten, and its count and icon
// follow those moves. The tutorial step is shared state that changes cooking and eating, so the
// setup sets one step for all tests and some tests override it.
class Orders : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        ASSERT_TRUE(Load(1001));
        // Step 35 keeps the tutorial rules out of the way. The tests about those rules set 34 or
        // 10 themselves.
        TutorialManager::Instance().SetTutorialStep(35);
    }
    // Steps frames until the order's timer reports done; answers the frames taken.
    int FramesUntilOut(Order& order, int limit = 2000) {
        for (int frames = 1; frames <= limit; ++frames) {
            world->Step();
            if (order.RemainTime() <= 0) return frames;
        }
        // The limit stops an order whose timer never runs out from hanging the test: 2000 frames
        // are about 33 s at 60 frames a second. The -1 then fails the caller's comparison of
        // times.
        return -1;
    }
};

TEST_F(Orders, CookStartUsesTheGroupsCookingTimeAndTheTiredFactor) {
    const float cooking = stage->GetCookingTime(101);
    ASSERT_GT(cooking, 0);
    EXPECT_FLOAT_EQ(stage->GetTiredDebuffRate(), 1.5f);
    EXPECT_EQ(stage->GetCookingTime(999), 0) << "a dish no group produces cooks at once";
    // A tired cook takes 1.5 times as long, so a dish of 3 s takes 4.5 s.
    struct Case { bool tired; float seconds; } cases[] = {{false, cooking}, {true, cooking * 1.5f}};
    for (const Case& c : cases) {
        Order order(101, 1);
        order.CookStart(CatType::Chef, c.tired);
        EXPECT_EQ(order.state, Order::State::Cook);
        EXPECT_FLOAT_EQ(order.cookTimeSec, c.seconds);
        const int frames = FramesUntilOut(order);
        EXPECT_NEAR(frames / 60.0f, c.seconds, 2.0f / 60) << "tired " << c.tired;
        // The order goes to CookEnd through this call, made once the timer has run out.
        order.Cooking();
        EXPECT_EQ(order.state, Order::State::CookEnd);
        EXPECT_EQ(order.RemainTime(), 0) << "never negative, 0 on every later call";
        EXPECT_EQ(order.RemainTime(), 0);
    }
}

TEST_F(Orders, NoDishIsPerfectDuringTheTutorial) {
    TutorialManager::Instance().SetTutorialStep(34);
    // Many cooks are tried so that a flag set just now and then would have room to show up.
    for (int i = 0; i < 200; ++i) {
        Order order(101, 1);
        order.CookStart(CatType::Master, false);
        ASSERT_FALSE(order.isSpecial);
    }
}

TEST_F(Orders, PaymentRoundsTheBalanceUpAndTheEatAtOnceBonusCountsOncePerDish) {
    Save().SetCoin(BigDecimal(1000), false);
    EXPECT_FLOAT_EQ(stage->GetDirectEatBonusRate(), 1.1f);
    Order order(101, 1);
    order.price = BigDecimal(63);
    order.EatStart();
    order.SetEatDirect();
    // A second bonus would give 63 x 1.1 x 1.1 = 76.23. The price has to stay at 69.3.
    order.SetEatDirect();
    EXPECT_EQ(order.CompleteTime(), 0);
    EXPECT_EQ(order.price, BigDecimal(63) * BigDecimal(1.1f)) << "a second tap adds no second bonus";
    const BigDecimal paid = order.PayForFood();
    // The payment returned is the exact price. Rounding happens where the balance takes it in.
    EXPECT_EQ(paid, order.price);
    EXPECT_EQ(stage->CurrentCoin(), BigDecimal(1070)) << "1000 + 69.3, rounded up";
    EXPECT_EQ(stage->EarnedCoins(), BigDecimal(70)) << "the earnings count the payment as the balance takes it";
}

TEST_F(Orders, TheScreensAreToldOfEveryCoinChangeWithTheBalanceAfterIt) {
    Save().SetCoin(BigDecimal(1000), false);
    // Drops what was recorded while the starting balance was set, so the list below holds the
    // three changes of this test.
    screens->coinChanges.clear();
    Order order(101, 1);
    order.price = BigDecimal(15);
    order.PayForFood();
    stage->DecreaseCoin(BigDecimal(300));
    stage->IncreaseCoin(BigDecimal(5), true);
    using Change = std::pair<BigDecimal, BigDecimal>;
    // Each pair is the balance after the change and then the signed change itself: 1000 + 15 =
    // 1015, 1015 - 300 = 715, 715 + 5 = 720.
    const std::vector<Change> told{{BigDecimal(1015), BigDecimal(15)},
                                   {BigDecimal(715), BigDecimal(-300)},
                                   {BigDecimal(720), BigDecimal(5)}};
    EXPECT_EQ(screens->coinChanges, told);
    // One refresh comes from the spending and one from the increase made with the flag true.
    EXPECT_EQ(screens->mainRefreshes, 2) << "the payment's displays wait for its coin to land";
}

TEST_F(Orders, TheEatingTutorialHoldsTheDishUntilItIsTapped) {
    TutorialManager::Instance().SetTutorialStep(10);
    const float eat = stage->GetEatTime();
    ASSERT_GT(eat, 0);
    Order order(101, 1);
    order.price = BigDecimal(10);
    order.EatStart();
    order.SetEatDirect();
    EXPECT_GT(order.CompleteTime(), 0.6f * eat) << "a tap before the pause does nothing";
    EXPECT_EQ(order.price, BigDecimal(10));
    // Ten whole eating times are stepped, so an order that was not held would long be finished.
    for (int i = 0; i < 10 * 60 * eat; ++i) {
        world->Step();
        order.RemainTime();
    }
    // The clock stops with 0.6 of the eating time left, which for 3 s is 1.8 s, give or take a
    // frame.
    EXPECT_NEAR(order.CompleteTime(), 0.6f * eat, 1.0f / 60);
    // The same tap that was ignored before the pause now finishes the dish and moves the tutorial
    // from step 10 to 11.
    order.SetEatDirect();
    EXPECT_EQ(order.CompleteTime(), 0);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 11);
}

TEST_F(Orders, AReceiptReservesServesAndEatsEachUnit) {
    std::vector<OrderPtr> dishes;
    for (int i = 0; i < 3; ++i) dishes.push_back(std::make_shared<Order>(101, 1));
    OrderRecipt recipt(7, dishes);
    EXPECT_EQ(recipt.GetOrderCount(), 3);
    EXPECT_EQ(recipt.GetIconName(), "Cook_TunaOnigiri");
    // A true answer also takes one unit, so this is not a plain query: a fourth call for the same
    // dish is refused.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(recipt.IsMenuNonCount(101)) << i;
    EXPECT_FALSE(recipt.IsMenuNonCount(101)) << "three units, three reservations";
    EXPECT_FALSE(recipt.IsMenuNonCount(102));

    // Cooks finish out of order: each dish that arrives carries its own cook's price and flag.
    Order second(101, 1), first(101, 1), third(101, 1);
    second.price = BigDecimal(20);
    second.isSpecial = true;
    first.price = BigDecimal(10);
    third.price = BigDecimal(30);
    // Each push takes one unit off the ordered list and adds the cooked dish to the served ones,
    // in order of arrival. The units share one menu id, so the prices tell them apart.
    for (Order* cooked : {&second, &first, &third}) EXPECT_TRUE(recipt.PushCook(*cooked));
    EXPECT_FALSE(recipt.PushCook(first)) << "nothing left to bring";
    EXPECT_TRUE(recipt.orders.empty());
    ASSERT_EQ(recipt.foods.size(), 3u);
    EXPECT_TRUE(recipt.foods[0]->isSpecial);
    // Served dishes still count until they are eaten, so moving all three leaves the count at 3.
    EXPECT_EQ(recipt.GetOrderCount(), 3);

    std::vector<BigDecimal> eaten;
    while (recipt.IsCanEat()) {
        EXPECT_FALSE(recipt.ServeComplete()) << "a served dish is still uneaten";
        recipt.EatStart();
        while (!recipt.EatComplete()) world->Step();
        // Eating starts by picking a target, and finishing it does not remove it. Consume does
        // that and leaves the dish's price in lastPrice.
        EXPECT_TRUE(recipt.Consume(recipt.target->menuID));
        eaten.push_back(recipt.lastPrice);
    }
    EXPECT_EQ(eaten, (std::vector<BigDecimal>{BigDecimal(20), BigDecimal(10), BigDecimal(30)}));
    EXPECT_TRUE(recipt.ServeComplete());
    EXPECT_FALSE(recipt.Consume(101));
    EXPECT_EQ(recipt.GetIconName(), "") << "an empty receipt has no icon";
}

TEST_F(Orders, AReceiptsIconIsItsFirstDishsAsTheTablesNowHoldIt) {
    OrderRecipt recipt(7, {std::make_shared<Order>(101, 1), std::make_shared<Order>(102, 1)});
    const std::string before = recipt.GetIconName();
    EXPECT_FALSE(before.empty());
    using YARQ::ReferenceTable::CReferenceManager;
    using YARQ::ReferenceTable::CRefCooking;
    // The table is replaced after the receipt was built, so an icon name stored at construction
    // would now be stale.
    SetTable<CRefCooking>({"101;Name_101;Cook_Renamed;30000;10;100;1;1;0", "102;Name_102;Cook_Second;40000;25;60;1;1;0"},
                          &CReferenceManager::RegistRefCooking);
    EXPECT_EQ(recipt.GetIconName(), "Cook_Renamed") << "a replaced dish table";
    recipt.orders.erase(recipt.orders.begin());
    EXPECT_EQ(recipt.GetIconName(), "Cook_Second") << "the next dish first";
    // A menu id missing from the table gives an empty name, the same answer as an empty receipt.
    recipt.orders.front()->menuID = 999;
    EXPECT_EQ(recipt.GetIconName(), "") << "a dish without a row";
}

}  // namespace
}  // namespace stage_test
