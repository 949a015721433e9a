/*
 * Tests the way from a served customer to the coins of the tip, and the boosts that change
 * payments and speed. SetBonuses writes a collection table with the wanted chance and size and
 * runs Init, which takes the levels from the account, so saved levels are set before it. Seated()
 * gives a customer that stays at a table while Tip() asks it directly for a tip. One test instead
 * lets a customer play its whole visit. The tips lie in the actors' list until they are tapped or
 * ClearTips removes them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "online/services/AccountManager.h"
#include "simulation/CatAIPath.h"
#include "platform/engine/Time.h"
#include "simulation/AdIncomeBoostClock.h"
#include "simulation/CollectionManager.h"
#include "simulation/Order.h"
#include "simulation/WayPoint.h"
#include "tests/support/CommonConfig.h"
#include "tests/tips/TipWorld.h"

namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;
using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::CRefCollection;

class Tipping : public tips_test::TipWorld {
protected:
    // The collection with a tip chance and a tip size in percent, the boost of the worked
    // example and a customer speed bonus; levels from the account.
    void SetBonuses(int chance, int size) {
        // Percentages are stored times 10000, so a chance of 100 is written as 1000000. The chance
        // and size rows gain 0 per level, which makes their value the same at any saved level.
        stage_test::SetTable<CRefCollection>(
            {"1;1;" + std::to_string(chance * 10000) + ";0;30;20;10;Icon_TipRate;Desc_1",
             "2;5;" + std::to_string(size * 10000) + ";0;40;30;10;Icon_TipValue;Desc_5",
             "3;3;2000000;100000;50;40;10;Icon_Boost;Desc_3", "7;8;0;50000;80;60;10;Icon_Speed;Desc_8"},
            &CReferenceManager::RegistRefCollection);
        CollectionManager::Instance().Init();
    }
    // A customer held at a seat of the table group, standing still (the trees are off).
    ActCustomer& Seated(int group, size_t nth = 0) {
        // The behaviour trees are switched off before the customer is added, so it never sets out
        // on its own.
        Actors().Playing = false;
        ActCustomer* customer = AddCustomer();
        EXPECT_NE(customer, nullptr);
        std::vector<WayPoint*> seats;
        for (const engine::Ref<WayPoint>& seat : stage->FindWayPoints(WayPointType::Order))
            if (seat && seat->GroupIndex() == group) seats.push_back(seat.get());
        EXPECT_LT(nth, seats.size());
        // at() throws if the group has too few seats, so a wrong index ends the test and reads no
        // stray memory.
        customer->SetUseWayPoint(seats.at(nth));
        return *customer;
    }
    // A negative place stands for the building linked to the customer's own seat; a test passes
    // another one to report a different building.
    std::optional<BigDecimal> Tip(ActCustomer& customer, const BigDecimal& price, int place = -1) {
        const int seatPlace = customer.GetUseWayPoint()->LinkedBuildingID();
        return customer.PutTip(place < 0 ? seatPlace : place, price, &customer.transform());
    }
    void ClearTips() {
        // The objects are destroyed as well as the entries, or the next tip at that table could be
        // added to an old one.
        for (const engine::Ref<engine::GameObject>& tip : Actors().tips) engine::DestroyImmediate(tip.get());
        Actors().tips.clear();
    }
};

TEST_F(Tipping, WhoTipsByTutorialStepAndChance) {
    struct Case {
        int step, chance;
        bool tips;
        int stepAfter;
    };
    // Step 31 and step 33 give no tip even at a chance of 100. Step 32 gives one even at 0 and
    // moves on to 33. From 34 on the chance decides, and the step stays.
    const std::vector<Case> cases = {{31, 100, false, 31}, {32, 0, true, 33},  {33, 100, false, 33},
                                     {34, 0, false, 34},   {34, 100, true, 34}, {35, 100, true, 35},
                                     {35, 0, false, 35}};
    for (const Case& c : cases) {
        SetBonuses(c.chance, 120);
        TutorialManager::Instance().SetTutorialStep(c.step);
        ActCustomer& customer = Seated(1);
        const std::optional<BigDecimal> tip = Tip(customer, BigDecimal(63));
        EXPECT_EQ(tip.has_value(), c.tips) << c.step << " " << c.chance;
        EXPECT_EQ(Actors().tips.size(), c.tips ? 1u : 0u) << c.step << " " << c.chance;
        if (tip) {
            EXPECT_EQ(*tip, BigDecimal("37.8")) << "63 x 0.5 x 1.2";
        }
        EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), c.stepAfter) << c.step << " " << c.chance;
        ClearTips();
        // The customer goes too, so that the next case starts with a single one at the table.
        Actors().DestoryActor(&customer);
    }
}

TEST_F(Tipping, AFurtherTipAtTheTableAddsToTheOneLyingThere) {
    SetBonuses(100, 100);
    ActCustomer& first = Seated(1, 0);
    ActCustomer& second = Seated(1, 1);
    // Half the price at a size of 100 percent: 10 gives 5, and 14 gives 7, which makes 12 on one
    // object.
    EXPECT_EQ(Tip(first, BigDecimal(10)), BigDecimal(5));
    // The second seat reports another building than the tip marker's: the tip still stacks.
    EXPECT_EQ(Tip(second, BigDecimal(14), 10202), BigDecimal(7));
    ASSERT_EQ(Actors().tips.size(), 1u);
    TipGo* tip = Actors().tips.front()->GetComponent<TipGo>();
    EXPECT_EQ(tip->GetPrice(), BigDecimal(12));
    // The tip keeps the building of the table's marker, not the 10202 that the second customer
    // reported.
    EXPECT_EQ(tip->PlaceID(), Actors().TipWayPoint(&first.transform())->LinkedBuildingID());
    EXPECT_EQ(Actors().TipWayPoint(&first.transform())->transform().childCount(), 1) << "one tip object";

    const BigDecimal before = stage->CurrentCoin();
    tip->GetTip();
    // The tapped tip still exists in this frame but takes no more coins, so the 3 starts a tip of
    // its own. The step must then remove the collected entry alone, and just 12 coins are paid.
    EXPECT_EQ(Tip(first, BigDecimal(6)), BigDecimal(3)) << "a tip in the frame of the tap is kept";
    world->Step();
    ASSERT_EQ(Actors().tips.size(), 1u) << "the collected tip's own entry left";
    EXPECT_EQ(Actors().tips.front()->GetComponent<TipGo>()->GetPrice(), BigDecimal(3));
    EXPECT_EQ(stage->CurrentCoin(), before + BigDecimal(12));
}

TEST_F(Tipping, NoTipWithoutTheMultipleRowOrATipMarker) {
    SetBonuses(100, 100);
    // The chance is 100, so the missing multiple is the one thing that can stop this tip.
    SetCommonConfig({{"CustomerEatingTimeSec", "30000"}});
    ActCustomer& customer = Seated(1);
    EXPECT_FALSE(Tip(customer, BigDecimal(10)).has_value());
    SetCommonConfig({{"TipDefaultMultiple", "500000"}});
    // The multiple is back, and now the customer stands at an exit that belongs to no table.
    customer.SetUseWayPoint(stage->FindWayPoints(WayPointType::GuestExit).front().get());
    EXPECT_FALSE(Tip(customer, BigDecimal(10)).has_value()) << "a marker of no table group";
    EXPECT_TRUE(Actors().tips.empty());
}

TEST_F(Tipping, AServedCustomerTipsAtItsTableAndTheTapAddsExactlyThat) {
    SetBonuses(100, 100);
    ActCustomer* customer = AddCustomer();
    ASSERT_TRUE(customer);
    // The name and the Ref are taken now, because the customer is destroyed when it leaves and the
    // log line is checked after that.
    const std::string name = customer->gameObject().name();
    const engine::Ref<engine::GameObject> object = &customer->gameObject();
    const BigDecimal price = stage->GetMenuPrice(101);
    const BigDecimal start = stage->CurrentCoin();
    // The wait ends when the customer is gone, or after 180 seconds of frames at the latest.
    world->RunUntil([&] { return !object; }, 60 * 180);
    ASSERT_FALSE(object) << "the customer has left";
    const BigDecimal tip = price * BigDecimal(0.5f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info,
                             name + " served: 1 dish, paid " + price.ToString() + " coins, tip " + tip.ToString()))
        << tip.ToString();
    // Only the price has been paid so far; the tip lies on the table until the tap.
    EXPECT_EQ(stage->CurrentCoin(), start + price);
    EXPECT_EQ(coins->coinsEarnedAt.size(), 1u) << "the screens are told of the payment's coins";
    ASSERT_EQ(Actors().tips.size(), 1u);
    TipGo& lying = *Actors().tips.front()->GetComponent<TipGo>();
    EXPECT_EQ(lying.GetPrice(), tip);
    EXPECT_EQ(bubbles->shown[lying.gameObject().name()], "price " + tip.ToString());
    lying.GetTip();
    // Half a price can leave a fraction, and the balance after the tap is the sum rounded up.
    BigDecimal expected = start + price + tip;
    EXPECT_EQ(stage->CurrentCoin(), expected.Ceiling());
}

TEST_F(Tipping, TheBoostPaysTheRateWithTheLevelPartTwice) {
    struct Case {
        int level;
        int price;
        const char* paid;
    };
    AdIncomeBoost& boost = stage->AdIncomeBoost();
    boost.RewardIntervalTime = 60;
    boost.AddRate = 2;
    // The base is 200 percent and a level adds 10. Level 2 adds 20, which counts twice, so the
    // rate is 200 + 40 = 240 percent and 63 pays 151.2. Level 0 pays plain double.
    for (const Case c : std::vector<Case>{{0, 100, "200"}, {2, 63, "151.2"}}) {
        // The level is saved before SetBonuses, whose Init reads it.
        AccountManager::Instance().SetCollection(3, c.level);
        SetBonuses(10, 100);
        Order order(101, 1);
        order.price = BigDecimal(c.price);
        EXPECT_EQ(order.PayForFood(), BigDecimal(c.paid)) << c.level;
    }
    Order plain(101, 1);
    plain.price = BigDecimal(63);
    boost.AddRate = 1;
    EXPECT_EQ(plain.PayForFood(), BigDecimal(63)) << "a rate of 1 boosts nothing";
    boost.AddRate = 2;
    // The rate is 2 again, so the time alone must switch the boost off.
    boost.RewardIntervalTime = 0;
    EXPECT_EQ(plain.PayForFood(), BigDecimal(63)) << "the boost's time is up";
}

// No boost button takes part: the simulation's clock runs the boost down frame by frame, ends it
// in the frame its time runs out, and from then on payments are plain; without the clock it holds.
TEST_F(Tipping, TheBoostRunsDownAndEndsInTheSimulationWithoutAnyScreen) {
    AccountManager::Instance().SetCollection(3, 0);
    SetBonuses(10, 100);
    AdIncomeBoost& boost = stage->AdIncomeBoost();
    boost.AddRate = 2;
    // Two and a half frames keep the end away from a frame boundary, where rounding could shift
    // it. Two frames leave half a frame, and the third ends the boost.
    boost.RewardIntervalTime = 2.5f * engine::Time::FrameStep;
    Order order(101, 1);
    order.price = BigDecimal(10);
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(boost.RewardIntervalTime, 2.5f * engine::Time::FrameStep) << "no clock, no run-down";

    // The clock is added after one frame without it, which shows that nothing else runs the time
    // down.
    engine::GameObject::Create("Clock")->AddComponent<AdIncomeBoostClock>();
    world->RunFrames(2);
    EXPECT_NEAR(boost.RewardIntervalTime, 0.5f * engine::Time::FrameStep, 1e-6f);
    EXPECT_FALSE(boost.EndedInLastRunDown());
    EXPECT_EQ(order.PayForFood(), BigDecimal(20)) << "still boosted";
    world->RunFrames(1);
    // The third frame is longer than the time left, so the result is held at 0 and does not go
    // negative.
    EXPECT_EQ(boost.RewardIntervalTime, 0);
    EXPECT_TRUE(boost.EndedInLastRunDown()) << "the frame it ends";
    EXPECT_EQ(order.PayForFood(), BigDecimal(10));
    world->RunFrames(1);
    EXPECT_FALSE(boost.EndedInLastRunDown()) << "only that frame";
}

TEST_F(Tipping, RaisingTheSpeedItemReSpeedsLiveCustomers) {
    SetBonuses(10, 100);
    ActCustomer& customer = Seated(1);
    const float before = customer.aiPath->maxSpeed;
    // Item 7 rises from level 0 to 1, worth 5 percent. No frame is stepped, so the customer's
    // speed must change within this call.
    CollectionManager::Instance().SetLevelById(7);
    const float base = 9000.0f / 10000;
    // The old speed already holds the base factor of 0.9. Dividing it out and multiplying by 0.9 +
    // 0.05 = 0.95 gives the new one, so the bonus is added to the base and not multiplied with it.
    EXPECT_NEAR(customer.aiPath->maxSpeed, before / base * (0.05f + base), 1e-5f);
}

}  // namespace
