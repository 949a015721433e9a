// What each cat's bubble asks the overlay to show, frame by frame.
#include <gtest/gtest.h>

#include <functional>

#include "simulation/OrderRecipt.h"
#include "tests/stage/ActorWorld.h"
#include "tests/support/CommonConfig.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// Sets up a cat's mood, receipt or order by hand, steps a frame and reads what its bubble asked
// the overlay to show. The manager is stopped after loading so that no behaviour overwrites those
// settings. The recording panel keeps the latest request under the name of the cat's object. Two
// tests install other screens: one counts repeated order calls, the other shows that the clocks
// run with no overlay at all.
class Bubbles : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        ASSERT_TRUE(LoadRestaurant());
        Manager().Playing = false;  // only the bubbles and looks step
    }
    // A cat that has asked for nothing yet reads as an empty string, which differs from "hidden".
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
        // Wait and mood are both set on every pass, so no case inherits from the one before.
        // Disappointment alone shows icon 6; together with a wait that has reached the boredom
        // time it shows icon 5.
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
    // A dish has to be served before it can be eaten, and eating it is what takes the number in
    // the bubble from 2 to 1.
    ASSERT_TRUE(recipt.Consume(101));
    world->Step();
    EXPECT_EQ(Shown(*customer), "order 1");
    ASSERT_TRUE(recipt.PushCook(Order(101, 1)));
    ASSERT_TRUE(recipt.Consume(101));
    customer->emotion.Set(Emotion::eType::eHappy, 1);
    world->Step();
    EXPECT_EQ(Shown(*customer), "icon 4");
    // The mood was set for one second and 61 frames are just over that, so it has run out by the
    // last step.
    for (int i = 0; i < 61; ++i) world->Step();
    EXPECT_EQ(Shown(*customer), "hidden") << "the happy icon shows for a second";
}

TEST_F(Bubbles, AnOrderShowsItsDishIconAndEatingProgressAgainAfterAnyChangeOfWhatTheyComeFrom) {
    using YARQ::ReferenceTable::CRefCooking;
    const auto cookingTable = [](const char* firstIcon) {
        SetTable<CRefCooking>({"101;Name_101;" + std::string(firstIcon) + ";30000;10;100;1;1;0",
                               "102;Name_102;Cook_Second;40000;25;60;1;1;0"},
                              &CReferenceManager::RegistRefCooking);
    };
    // An overlay that, like the real one, tells the caller that its order call left the bubble
    // as it is until the next call.
    struct SettlingPanel : RecordingSpeechPanel {
        std::shared_ptr<SpeechChanges> changes = std::make_shared<SpeechChanges>();
        // Counts the calls, since a repeated call with the same content would not show in the
        // recorded text.
        int orderCalls = 0;
        void ShowSpeech(SpeechTarget target, const std::string& msg, const std::string& icon, float time,
                        float waitingTime) override {
            RecordingSpeechPanel::ShowSpeech(target, msg, icon, time, waitingTime);
            ++orderCalls;
            // The move comes before the settling, so the bubble settles on the state this call has
            // just produced.
            changes->Move();
            target.held->Settle(SpeechSlot::Speech, &changes);
        }
    };
    struct SettlingScreens : RecordingScreens {
        SettlingPanel panel;
        SpeechPanel* SpeechBubbles() override { return &panel; }
    };
    auto settling = std::make_unique<SettlingScreens>();
    // The reference and the raw pointer are taken before ownership moves to Install. The object
    // itself stays where it is on the heap, so both remain usable.
    SettlingPanel& panel = settling->panel;
    screens = settling.get();
    StageScreens::Install(std::move(settling));
    cookingTable("Cook_First");
    SetCommonConfig({{"CustomerEatingTimeSec", "30000"}});  // 3 s
    ActCustomer* customer = AddCustomer();
    customer->orderRecipt = std::make_shared<OrderRecipt>(
        1, std::vector<OrderPtr>{std::make_shared<Order>(101, 1), std::make_shared<Order>(102, 1)});
    OrderRecipt& recipt = *customer->orderRecipt;
    auto eaten = std::make_shared<Order>(102, 1);
    // 1.5 s left of the 3 s eating time is the progress of 0.5 expected once this dish is on the
    // table.
    eaten->cookCompleteTime = 1.5f;
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* shown;
    } changes[] = {
        {"nothing on the table yet", [] {}, "Cook_First 1.000000"},
        {"the dish table replaced", [&] { cookingTable("Cook_Renamed"); }, "Cook_Renamed 1.000000"},
        {"a dish on the table", [&] { recipt.foods = {eaten}; }, "Cook_Renamed 0.500000"},
        {"the eating time changed", [] { SetCommonConfig({{"CustomerEatingTimeSec", "60000"}}); },
         "Cook_Renamed 0.250000"},
        {"the eating clock moved", [&] { eaten->cookCompleteTime = 0.75f; }, "Cook_Renamed 0.125000"},
        {"another dish first", [&] { recipt.orders.front()->menuID = 102; }, "Cook_Second 0.125000"},
    };
    // The changes build on each other, so their order matters: 1.5 of 3 s is 0.5, 1.5 of 6 s is
    // 0.25, and 0.75 of 6 s is 0.125. The icon follows the first order still to come, not the dish
    // being eaten.
    for (const Change& change : changes) {
        change.make();
        world->Step();
        EXPECT_EQ(panel.orderLooks[customer->gameObject().name()], change.shown) << change.what;
        const int calls = panel.orderCalls;
        // Nothing has changed since the last frame, so the settled bubble must not call the
        // overlay again.
        world->Step();
        EXPECT_EQ(panel.orderCalls, calls) << "a frame after " << change.what << " changes nothing";
    }
}

TEST_F(Bubbles, ACooksBubbleRunsTheCookingClockThenShowsThePrice) {
    ActServer* master = Master();
    auto order = std::make_shared<Order>(101, 1);
    order->CookStart(CatType::Master, false);
    master->myOrder = {order};
    // No mood is set, so whatever the bubble shows comes from the order.
    master->emotion.Set(Emotion::eType::eNone, 0);
    world->Step();
    EXPECT_EQ(Shown(*master), "timer");
    // The cooking time in frames plus two spare ones, so 3 s gives 182.
    const int frames = static_cast<int>(stage->GetCookingTime(101) * 60) + 2;
    for (int i = 0; i < frames; ++i) world->Step();
    EXPECT_EQ(order->RemainTime(), 0) << "the bubble ran the clock without anybody cooking";
    EXPECT_EQ(Shown(*master), "hidden") << "no price yet, no emotion";
    // The clock has already run out. Setting the price is what brings the bubble back.
    order->price = BigDecimal(10);
    world->Step();
    EXPECT_EQ(Shown(*master), "price 10");
}

TEST_F(Bubbles, AStaffCatWithNothingToShowHidesAndItsGaugeRefillsAfterRest) {
    ActServer* master = Master();
    for (Emotion::eType quiet : {Emotion::eType::eNone, Emotion::eType::eTired}) {
        master->emotion.Set(quiet, 1);
        // With no wait to show, neither of the two moods brings up an icon.
        master->SetWait(0);
        world->Step();
        EXPECT_EQ(Shown(*master), "hidden");
    }
    master->SetStamina(50);
    // With 2 s left the gauge starts near (1 - 2) x 0.5 = -0.5. When the time is up it ends at (1
    // - 0) x 0.5 = 0.5, the cat's real stamina.
    master->emotion.Set(Emotion::eType::eRefresh, 2);
    world->Step();
    const float gauge = bubbles->gauges[master->gameObject().name()];
    EXPECT_NEAR(gauge, -0.5f, 0.02f) << "(1 - refresh time left) x stamina fraction";
    // 120 frames are the two seconds of the mood. Together with the step above they go one frame
    // past it, and the gauge must still stop at exactly 0.5.
    for (int i = 0; i < 120; ++i) world->Step();
    EXPECT_FLOAT_EQ(bubbles->gauges[master->gameObject().name()], 0.5f);
}

TEST_F(Bubbles, WithoutAnOverlayTheBubblesStillRunTheClocksTheyRead) {
    auto plain = std::make_unique<RecordingScreens>();
    // The fixture's pointers are moved to the new screens, and the panel pointer is cleared
    // because there is no recording panel in this test.
    screens = plain.get();
    bubbles = nullptr;
    StageScreens::Install(std::move(plain));
    ActServer* master = Master();
    auto order = std::make_shared<Order>(101, 1);
    order->CookStart(CatType::Master, false);
    master->myOrder = {order};
    ActCustomer* customer = AddCustomer();
    // The receipt is empty, so the customer's bubble is down to its happy mood, whose time has to
    // run out even though nobody draws it.
    customer->orderRecipt = std::make_shared<OrderRecipt>(1, std::vector<OrderPtr>{});
    customer->emotion.Set(Emotion::eType::eHappy, 1);
    const int frames = static_cast<int>(stage->GetCookingTime(101) * 60) + 2;
    for (int i = 0; i < frames; ++i) world->Step();
    EXPECT_EQ(order->RemainTime(), 0) << "the cooking clock ran";
    EXPECT_LE(customer->emotion.time, 0) << "the happy mood timed out";
    // A staff cat's mood runs out with an order done and unpaid, and with no order at all.
    for (bool withOrder : {true, false}) {
        // The first pass keeps the finished order, which has no price yet; the second takes it
        // away. Both paths through the bubble have to count the mood down.
        if (!withOrder) master->myOrder.clear();
        master->SetWait(0);
        master->emotion.Set(Emotion::eType::eRest, 0.5f);
        // Half a second is 30 frames, and one more makes sure the time has reached zero.
        for (int i = 0; i < 31; ++i) world->Step();
        EXPECT_LE(master->emotion.time, 0) << (withOrder ? "with" : "without") << " an order";
    }
}

}  // namespace
}  // namespace stage_test
