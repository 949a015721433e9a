// What each cat's bubble asks the overlay to show, frame by frame.
#include <gtest/gtest.h>

#include "simulation/OrderRecipt.h"
#include "tests/stage/ActorWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

class Bubbles : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        ASSERT_TRUE(LoadRestaurant());
        Manager().Playing = false;  // only the bubbles and looks step
    }
    const std::string& Shown(const Actor& actor) { return bubbles->shown[actor.gameObject().name()]; }
};

TEST_F(Bubbles, ACustomerShowsItsDishesLeftThenHappinessAndItsMoodWithoutAReceipt) {
    ActCustomer* customer = AddCustomer();
    world->Step();
    struct Mood {
        float waiting;
        Emotion::eType emotion;
        const char* shown;
    } moods[] = {{0, Emotion::eType::eNone, "hidden"},
                 {0, Emotion::eType::eDisappoint, "icon 6"},
                 {stage->GetBoaringTime(), Emotion::eType::eDisappoint, "icon 5"}};
    for (const Mood& m : moods) {
        customer->watingTime(m.waiting);
        customer->emotion.Set(m.emotion, 1);
        world->Step();
        EXPECT_EQ(Shown(*customer), m.shown);
    }
    customer->watingTime(0);
    customer->orderRecipt = std::make_shared<OrderRecipt>(1, std::vector<OrderPtr>{std::make_shared<Order>(101, 1),
                                                                                 std::make_shared<Order>(101, 1)});
    world->Step();
    EXPECT_EQ(Shown(*customer), "order 2");
    OrderRecipt& recipt = *customer->orderRecipt;
    ASSERT_TRUE(recipt.PushCook(Order(101, 1)));
    ASSERT_TRUE(recipt.Consume(101));
    world->Step();
    EXPECT_EQ(Shown(*customer), "order 1");
    ASSERT_TRUE(recipt.PushCook(Order(101, 1)));
    ASSERT_TRUE(recipt.Consume(101));
    customer->emotion.Set(Emotion::eType::eHappy, 1);
    world->Step();
    EXPECT_EQ(Shown(*customer), "icon 4");
    for (int i = 0; i < 61; ++i) world->Step();
    EXPECT_EQ(Shown(*customer), "hidden") << "the happy icon shows for a second";
}

TEST_F(Bubbles, ACooksBubbleRunsTheCookingClockThenShowsThePrice) {
    ActServer* master = Master();
    auto order = std::make_shared<Order>(101, 1);
    order->CookStart(CatType::Master, false);
    master->myOrder = {order};
    master->emotion.Set(Emotion::eType::eNone, 0);
    world->Step();
    EXPECT_EQ(Shown(*master), "timer");
    const int frames = static_cast<int>(stage->GetCookingTime(101) * 60) + 2;
    for (int i = 0; i < frames; ++i) world->Step();
    EXPECT_EQ(order->RemainTime(), 0) << "the bubble ran the clock without anybody cooking";
    EXPECT_EQ(Shown(*master), "hidden") << "no price yet, no emotion";
    order->price = BigDecimal(10);
    world->Step();
    EXPECT_EQ(Shown(*master), "price 10");
}

TEST_F(Bubbles, AStaffCatWithNothingToShowHidesAndItsGaugeRefillsAfterRest) {
    ActServer* master = Master();
    for (Emotion::eType quiet : {Emotion::eType::eNone, Emotion::eType::eTired}) {
        master->emotion.Set(quiet, 1);
        master->SetWait(0);
        world->Step();
        EXPECT_EQ(Shown(*master), "hidden");
    }
    master->SetStamina(50);
    master->emotion.Set(Emotion::eType::eRefresh, 2);
    world->Step();
    const float gauge = bubbles->gauges[master->gameObject().name()];
    EXPECT_NEAR(gauge, -0.5f, 0.02f) << "(1 - refresh time left) x stamina fraction";
    for (int i = 0; i < 120; ++i) world->Step();
    EXPECT_FLOAT_EQ(bubbles->gauges[master->gameObject().name()], 0.5f);
}

TEST_F(Bubbles, WithoutAnOverlayTheBubblesStillRunTheClocksTheyRead) {
    auto plain = std::make_unique<RecordingScreens>();
    screens = plain.get();
    bubbles = nullptr;
    StageScreens::Install(std::move(plain));
    ActServer* master = Master();
    auto order = std::make_shared<Order>(101, 1);
    order->CookStart(CatType::Master, false);
    master->myOrder = {order};
    ActCustomer* customer = AddCustomer();
    customer->orderRecipt = std::make_shared<OrderRecipt>(1, std::vector<OrderPtr>{});
    customer->emotion.Set(Emotion::eType::eHappy, 1);
    const int frames = static_cast<int>(stage->GetCookingTime(101) * 60) + 2;
    for (int i = 0; i < frames; ++i) world->Step();
    EXPECT_EQ(order->RemainTime(), 0) << "the cooking clock ran";
    EXPECT_LE(customer->emotion.time, 0) << "the happy mood timed out";
    // A staff cat's mood runs out with an order done and unpaid, and with no order at all.
    for (bool withOrder : {true, false}) {
        if (!withOrder) master->myOrder.clear();
        master->SetWait(0);
        master->emotion.Set(Emotion::eType::eRest, 0.5f);
        for (int i = 0; i < 31; ++i) world->Step();
        EXPECT_LE(master->emotion.time, 0) << (withOrder ? "with" : "without") << " an order";
    }
}

}  // namespace
}  // namespace stage_test
