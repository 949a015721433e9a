// Staff and customer rules as tables, the looks and dishes, and the faults the actors guard
// against.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Time.h"
#include "simulation/CookingStageManger.h"
#include "simulation/FoodGo.h"
#include "simulation/OrderRecipt.h"
#include "simulation/Server.h"
#include "simulation/WayPoint.h"
#include "tests/stage/ActorWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;
using State = Actor::State;
using Energy = ActServer::eEnergyType;

// Adds a chef to the restaurant for tests in which two cats compete. With play off the trees do
// not move the actors, so a test can place them, call one action by hand and see the result of
// exactly that call.
class Actors : public ActorWorld {
protected:
    // Loads the restaurant with one idle chef beside the master, play off (no tree steps).
    void LoadWithChef(const std::string& extra = "") {
        // The extra text is pasted behind the last member of the save's JSON object, so it has to
        // begin with a comma. The helper returns void because the ASSERT macros leave the function
        // with a plain return.
        ASSERT_TRUE(LoadRestaurant(R"(, "_serverCounts": {"Chef": 1}, "_activeServerCounts": {"Chef": 1})" + extra));
        Manager().Playing = false;
        // The master is at the front of the staff list and the hired chef at the back; the check
        // on the kind guards that assumption.
        chef = Manager().serveres.back()->GetComponent<ActServer>();
        ASSERT_EQ(chef->catType, CatType::Chef);
    }
    ActServer* chef = nullptr;
};

// The rows show the cost per use: moving takes 100 to 98, cooking takes 10 to 2, and taking an
// order costs at least 3, so 3 ends at 0 and 0 stays there. Resting fills 50 up to 100, while the
// rest time is a duration and leaves the stamina unchanged.
TEST_F(Actors, StaminaNeverFallsBelowZeroAndEveryUseShowsTired) {
    ASSERT_TRUE(LoadRestaurant());
    ActServer* master = Master();
    struct Case {
        int stamina;
        Energy use;
        int left;
    } cases[] = {{3, Energy::eOrder, 0}, {0, Energy::eOrder, 0}, {100, Energy::eMove, 98},
                 {10, Energy::eCook, 2}, {50, Energy::eRest, 100}, {10, Energy::eRestTime, 10}};
    for (const Case& c : cases) {
        master->SetStamina(c.stamina);
        // Cleared before every use, so the tired icon found afterwards was set by this call and
        // not left from the row before.
        master->emotion.Set(Emotion::eType::eNone, 0);
        master->ConsumeStamina(c.use);
        EXPECT_EQ(master->stamian, c.left) << c.stamina << " less " << static_cast<int>(c.use);
        EXPECT_EQ(master->emotion.iconType, Emotion::eType::eTired);
        EXPECT_EQ(master->emotion.time, 1);
    }
    EXPECT_FLOAT_EQ(ActServer::StaminaData(Energy::eDebuff), 1.5f);
    EXPECT_FLOAT_EQ(ActServer::StaminaData(Energy::eRestTime), 5.0f);
}

// Without a stage row a tired cat works as fast as a rested one, never faster: one rule for the
// order wait and the cooking time.
TEST_F(Actors, WithoutAStageRowTiredCatsAreNeitherSlowerNorFaster) {
    // The fixture creates the stage, but this test does not load the restaurant, so there is no
    // row to read the rate from.
    ASSERT_EQ(stage->RefStageData(), nullptr);
    EXPECT_FLOAT_EQ(ActServer::StaminaData(Energy::eDebuff), 1.0f);
    EXPECT_FLOAT_EQ(stage->GetTiredDebuffRate(), 1.0f);
    // The rate is asked for through a static function, which must still answer 1 when there is no
    // stage to consult.
    engine::DestroyImmediate(&stage->gameObject());
    EXPECT_FLOAT_EQ(ActServer::StaminaData(Energy::eDebuff), 1.0f) << "no stage at all";
}

// The bare staff actor's order step: done at OrderComplete, running before it.
TEST_F(Actors, AServerIsDoneTakingAnOrderOnlyWhenItIsComplete) {
    // A plain Server on an object of its own is enough: its order step only looks at the
    // sub-state, so no restaurant is loaded.
    auto* server = engine::GameObject::Create("Server")->AddComponent<Server>();
    using Sub = Server::OrderSub;
    for (const Sub sub : {Sub::ResCustomer, Sub::GoToCustomer, Sub::GetOrder, Sub::OrderComplete}) {
        server->SetSubObject(static_cast<int>(sub), "sub");
        EXPECT_EQ(server->DoOrder(), sub == Sub::OrderComplete ? Server::ResValue::Success : Server::ResValue::Running)
            << static_cast<int>(sub);
    }
    // One frame has to run first so that there is a frame time to compare with.
    world->Step();
    EXPECT_FLOAT_EQ(ActServer::idleDeltaTime(), engine::Time::deltaTime()) << "idle steps count the frame time";
}

TEST_F(Actors, AReceiptHoldsOrderMinToOrderMaxOrdersOfOneDish) {
    // Minimum and maximum are both 2, which fixes the number of orders; with one dish open, the
    // dish is fixed as well. Five receipts check that this holds repeatedly.
    ASSERT_TRUE(LoadRestaurant("", StageRow(1, 2, 2)));
    ActBehaviorManager& manager = Manager();
    for (int i = 0; i < 5; ++i) {
        const auto recipt = manager.CreateOrder();
        ASSERT_TRUE(recipt);
        ASSERT_EQ(recipt->orders.size(), 2u);
        EXPECT_EQ(recipt->orders[0]->menuID, 101);
        EXPECT_EQ(recipt->orders[1]->menuID, 101);
    }
    // With no dish left to choose from, the requested number of orders must still come back,
    // filled with the stage's default dish.
    manager.menuList.clear();
    const auto orders = manager.GetOrders(3, 4);
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0]->menuID, stage->GetDefaultMenu()) << "an empty menu orders the default dish";
}

TEST_F(Actors, TheNearestEligibleCatWinsAndTheEarlierOneOnATie) {
    LoadWithChef();
    ActBehaviorManager& manager = Manager();
    ActServer* master = Master();
    // The list is written by hand because its order matters: at equal distance the cat listed
    // first wins, here the master.
    manager.idleServeres = {&master->gameObject(), &chef->gameObject()};
    const engine::Vector3 point{0, 0, 0};
    // Both cats stand exactly 1 away from the point, on opposite sides.
    master->transform().SetPosition({1, 0, 0});
    chef->transform().SetPosition({-1, 0, 0});
    EXPECT_EQ(manager.GetNearServer(point, 101, ListType::eIdleServer), master) << "a tie goes to the earlier cat";
    chef->transform().SetPosition({0.5f, 0, 0});
    // At 0.5 against 1 the chef is now nearer and wins, although it is listed second.
    EXPECT_EQ(manager.GetNearServer(point, 101, ListType::eIdleServer), chef);
    // The chef is still nearer, but for this request it is not eligible, so the distance is
    // compared among the remaining cats only.
    EXPECT_EQ(manager.GetNearServer(point, -1, ListType::eIdleServer), master) << "a chef may not serve here";
    // Dish 999 is one that neither cat can make, which leaves no candidate and gives null.
    EXPECT_EQ(manager.GetNearServer(point, 999, ListType::eIdleServer), nullptr);
    // A cat still in its box is no candidate for a serving-bar dish, however near.
    master->SetState(State::InBox);
    // The chef is ruled out as before and the master by its box, so nobody remains.
    EXPECT_EQ(manager.GetNearServer(point, -1, ListType::eWaitServeBar), nullptr);
}

// IsCanCook returns the order the cat may take, or null. A cat gets one only if it can cook the
// dish, a table for it is free, no other cat is nearer to that table and no cat is ahead in the
// queue for tables. The test removes these conditions one after the other.
TEST_F(Actors, OnlyTheCatNearestToAFreeCookingTableTakesTheOrder) {
    LoadWithChef();
    ActBehaviorManager& manager = Manager();
    ActServer* master = Master();
    manager.idleServeres = {&master->gameObject(), &chef->gameObject()};
    manager.registedOrderRecipts = {std::make_shared<Order>(101, 1)};
    const WayPoint* table = stage->CookingStageManger()->FindUseAbleWayPoint(WayPointType::Cooking, 101);
    ASSERT_TRUE(table);
    const engine::Vector3 at = table->transform().position();
    // Distances are measured from the free table: 5 for the master and 1 for the chef.
    master->transform().SetPosition(at + engine::Vector3{5, 0, 0});
    chef->transform().SetPosition(at + engine::Vector3{1, 0, 0});
    EXPECT_FALSE(master->IsCanCook());
    EXPECT_EQ(chef->IsCanCook(), manager.registedOrderRecipts.front());
    // The first order of a dish the cat can take wins, past a dish nobody cooks here; with every
    // cooking table of the dish held, no order of it is taken.
    manager.registedOrderRecipts = {std::make_shared<Order>(999, 1), std::make_shared<Order>(101, 1),
                                    std::make_shared<Order>(101, 1)};
    // Index 1 is expected: index 0 is a dish nobody cooks, and index 2 is an equal order that came
    // later.
    EXPECT_EQ(chef->IsCanCook(), manager.registedOrderRecipts[1]);
    // The chef is still the nearest cat, so the refusal is due to the tables alone.
    for (const engine::Ref<WayPoint>& marker : stage->FindWayPoints(WayPointType::Cooking)) marker->SetUse(true);
    EXPECT_FALSE(chef->IsCanCook());
    // The tables are freed again so that only the queue set up below can stop the chef.
    for (const engine::Ref<WayPoint>& marker : stage->FindWayPoints(WayPointType::Cooking)) marker->SetUse(false);
    // Somebody queues for a table: only the head of that queue may cook.
    manager.waitCookServeres = {&master->gameObject()};
    // The master heads the queue, so the chef has to wait although it stands nearer and the tables
    // are free.
    EXPECT_FALSE(chef->IsCanCook());
}

// The free marker of a kind is asked every frame by whoever waits for a place, and its answer is
// kept between changes: every change that can move it is followed.
TEST_F(Actors, TheFreeMarkerOfAKindFollowsEveryTakingFreeingActivationAndDestruction) {
    ASSERT_TRUE(LoadRestaurant());
    const CookingStageManger& markers = *stage->CookingStageManger();
    const auto& seats = stage->FindWayPoints(WayPointType::Order);
    ASSERT_GE(seats.size(), 3u);
    // Plain pointers are taken up front, so each step names the same marker however the list's
    // entries change later.
    WayPoint* first = seats[0].get();
    WayPoint* second = seats[1].get();
    WayPoint* third = seats[2].get();
    ASSERT_FALSE(third->gameObject().activeSelf()) << "the third seat's table is not bought";
    // Passing -1 asks for a marker of the kind without regard to a dish.
    auto free = [&] { return markers.FindUseAbleWayPoint(WayPointType::Order, -1); };
    ASSERT_EQ(free(), first);
    first->SetUse(true);
    EXPECT_EQ(free(), second) << "taken";
    second->gameObject().SetActive(false);
    // The first is taken, the second inactive and the third not shown yet, so no marker is left
    // and the answer is null.
    EXPECT_EQ(free(), nullptr) << "the only other one put away";
    third->gameObject().SetActive(true);
    EXPECT_EQ(free(), third) << "another one shown";
    second->gameObject().SetActive(true);
    // The second comes before the third in the list, so showing it must move the answer back, even
    // though the third is still free.
    EXPECT_EQ(free(), second) << "an earlier one shown again";
    first->SetUse(false);
    EXPECT_EQ(free(), first) << "freed";
    // Only the marker component is destroyed while its object lives on, so the change cannot be
    // noticed through the object being deactivated.
    engine::DestroyImmediate(first);
    EXPECT_EQ(free(), second) << "the marker alone destroyed";
    EXPECT_EQ(markers.FindUseAbleWayPoint(WayPointType::GuestExit, -1), stage->FindWayPoints(WayPointType::GuestExit).front().get())
        << "a kind that is never taken";
}

// A search for a dish's marker starts from the kind's kept first free marker: through every change
// it answers as a walk of the whole list would.
TEST_F(Actors, TheFreeMarkerOfADishFollowsTheKindsKeptAnswer) {
    ASSERT_TRUE(LoadRestaurant());
    const CookingStageManger& markers = *stage->CookingStageManger();
    const auto& tables = stage->FindWayPoints(WayPointType::Cooking);
    ASSERT_GE(tables.size(), 2u);
    // The plain answer to compare with: the first table in list order that still exists, is usable
    // and can cook the dish. It keeps nothing between calls, so it cannot be out of date.
    auto walk = [&](int dish) -> WayPoint* {
        for (const engine::Ref<WayPoint>& table : tables)
            if (table && table->IsUseAble() && (dish == -1 || table->IsProducibleCooking(dish))) return table.get();
        return nullptr;
    };
    auto expectWalk = [&](const char* after) {
        // Asks for no particular dish, for the fixture's dish and for one nobody cooks, so the
        // kept answer is checked alone and together with the dish test, including the null result.
        for (int dish : {-1, 101, 999})
            EXPECT_EQ(markers.FindUseAbleWayPoint(WayPointType::Cooking, dish), walk(dish)) << after << ", dish " << dish;
    };
    // Without a table for dish 101 the comparisons could all agree on null and prove nothing.
    ASSERT_TRUE(walk(101)) << "the fixture cooks its first dish";
    expectWalk("loaded");
    WayPoint* first = tables[0].get();
    WayPoint* second = tables[1].get();
    first->SetUse(true);
    expectWalk("the first taken");
    second->gameObject().SetActive(false);
    expectWalk("the second put away");
    first->SetUse(false);
    expectWalk("the first freed");
    second->gameObject().SetActive(true);
    // Two changes are made before the next question, so the kept answer must be right without
    // having been asked in between.
    first->gameObject().SetActive(false);
    expectWalk("the first put away, the second shown");
    first->gameObject().SetActive(true);
    for (const engine::Ref<WayPoint>& table : tables) table->SetUse(true);
    expectWalk("every table taken");
    // From a state in which no table is free, one becoming free must be found again.
    second->SetUse(false);
    expectWalk("the second freed");
    // The list may now hold an empty reference, which the walk steps over by testing the entry
    // first.
    engine::DestroyImmediate(second);
    expectWalk("the second destroyed alone");
}

TEST_F(Actors, ActorsAreNamedByKindAndNumberedAcrossStages) {
    ASSERT_TRUE(LoadRestaurant());
    // The counter holds the number given last, which is the master's, as no other actor has been
    // created since. The next actor gets the following number.
    const int before = ActBehaviorManager::id;
    EXPECT_EQ(Master()->gameObject().name(), "Master_" + std::to_string(before));
    ActCustomer* customer = AddCustomer();
    EXPECT_EQ(customer->gameObject().name(), "Customer_" + std::to_string(before + 1));
    EXPECT_EQ(customer->ID(), before + 1);
    // The second load builds a new master. It gets before + 2 because the counter is shared by all
    // stages and is not set back.
    ASSERT_TRUE(LoadRestaurant());
    EXPECT_EQ(Master()->ID(), before + 2) << "numbers keep rising at the next stage";
}

TEST_F(Actors, DishObjectsCountDownByRole) {
    ASSERT_TRUE(LoadRestaurant());
    Manager().Playing = false;
    const float eat = stage->GetEatTime();
    // An eating time above one second keeps the eaten-dish rows apart from the price display,
    // which is gone after one.
    ASSERT_GT(eat, 1);
    WayPoint* seat = stage->FindWayPoints(WayPointType::Order).front().get();
    struct Case {
        const char* role;
        bool is_eat, is_hide, secondDish;
        float seconds;  // about when the object is gone; 0: it stays
    } cases[] = {
        {"price display", false, true, false, 1.0f},
        {"eaten dish", true, false, false, eat},
        {"eaten dish with a second one", true, false, true, 2 * eat},
        {"serving-bar dish", false, false, false, 0},
    };
    for (const Case& c : cases) {
        ActCustomer* customer = c.is_eat ? AddCustomer() : nullptr;
        auto order = std::make_shared<Order>(101, 1);
        order->price = BigDecimal(10);
        // The created object is not taken from PutCookGo; it is found as the one FoodGo that is
        // there afterwards but not in this list.
        const std::vector<FoodGo*> before = engine::FindObjectsOfType<FoodGo>(true);
        ASSERT_TRUE(Manager().PutCookGo(order, seat, c.is_eat, c.is_hide, customer)) << c.role;
        // The reference turns empty when the object is destroyed, which ends the frame loop below.
        engine::Ref<engine::GameObject> dish;
        for (FoodGo* food : engine::FindObjectsOfType<FoodGo>(true))
            if (std::find(before.begin(), before.end(), food) == before.end()) dish = &food->gameObject();
        ASSERT_TRUE(dish) << c.role;
        int frames = 0;
        // The limit of 1800 frames, or 30 s, ends the wait for a dish that stays.
        for (; dish && frames < 60 * 30; ++frames) {
            // The second dish comes after 40% of the first one's time and adds its full time to
            // what is left. If eating took 5 s, it would arrive at 2 s and the object would go at
            // 10 s; restarting the countdown would end it at 7 s.
            if (c.secondDish && frames == static_cast<int>(0.4f * eat * 60)) {
                ASSERT_TRUE(Manager().PutCookGo(order, seat, true, false, customer));
            }
            world->Step();
        }
        if (c.seconds == 0) {
            EXPECT_TRUE(dish) << c.role << " stays until it is picked up";
        } else {
            // Three frames of tolerance allow for the frames in which an object is created and
            // removed.
            EXPECT_NEAR(frames / 60.0f, c.seconds, 3.0f / 60) << c.role;
        }
        // The customer is removed so that the next row starts with no leftover eater.
        if (customer) Manager().DestoryActor(customer);
    }
    // The rows share one restaurant, so the single entry shows that the price display and the
    // eaten dishes did not join the list.
    EXPECT_EQ(Manager().waitCompletedCookds.size(), 1u) << "only the serving-bar dish joined the bar";
}

TEST_F(Actors, TheSpriteWindowFollowsTheFrameAndIdleStaffDozeOff) {
    ASSERT_TRUE(LoadRestaurant());
    CatAnimator& animator = *Master()->animator;
    struct Case {
        CatAnimator::AniType type;
        int frame;
        engine::Vector4 start, end;
    } cases[] = {
        {CatAnimator::AniType::Idle, 1, {0, 0.75f, 0, 0}, {0.25f, 1, 0, 0}},
        {CatAnimator::AniType::Move, 3, {0.5f, 0.5f, 0, 0}, {0.75f, 0.75f, 0, 0}},
        {CatAnimator::AniType::Cooking, 4, {0.75f, 0, 0, 0}, {1, 0.25f, 0, 0}},
    };
    // The sheet is cut into quarters both ways. The frame picks the column, counted from 1: frame
    // 3 starts at (3 - 1) / 4 = 0.5 and ends at 0.75. The animation type picks the row, with Idle
    // at 0.75 to 1 and Cooking at 0 to 0.25.
    for (const Case& c : cases) {
        animator._aniType = c.type;
        animator.SetFrame(static_cast<float>(c.frame));
        const engine::Material& material = *Master()->model->_modelMaterial;
        const engine::Vector4 start = material.GetVector("_StartUV"), end = material.GetVector("_EndUV");
        EXPECT_FLOAT_EQ(start.x, c.start.x);
        EXPECT_FLOAT_EQ(start.y, c.start.y);
        EXPECT_FLOAT_EQ(end.x, c.end.x);
        EXPECT_FLOAT_EQ(end.y, c.end.y);
    }
    struct Doze {
        bool customer, dontSleep;
        CatAnimator::AniType after;
    } dozes[] = {{false, false, CatAnimator::AniType::Sleep},
                 {false, true, CatAnimator::AniType::Idle},
                 {true, false, CatAnimator::AniType::Idle}};
    for (const Doze& d : dozes) {
        // Built without a model, so this covers the frame counter and the change to Sleep apart
        // from any material.
        CatAnimator cat(nullptr, d.customer);
        cat.SetAniType(CatAnimator::AniType::Idle, d.dontSleep);
        // Each update of 0.2 s moves one frame on. From 1, ten steps give 2, 3, 4, 1, 2, 3, 4, 1,
        // 2, 3, and falling asleep on the way does not disturb the count.
        for (int i = 0; i < 10; ++i) cat.Update(0.2f);
        EXPECT_EQ(cat._aniType, d.after) << "customer " << d.customer << ", no sleep " << d.dontSleep;
        EXPECT_EQ(cat._currentFrame, 3) << "one frame per step, wrapping after 4";
    }
}

TEST_F(Actors, AnIdleCatWithADishInHandLeavesTheWaitingOrderAlone) {
    LoadWithChef();
    ActServer* master = Master();
    // The master is the only idle cat listed, so a nearer chef cannot be the reason why it takes
    // nothing.
    Manager().idleServeres = {&master->gameObject()};
    Manager().registedOrderRecipts = {std::make_shared<Order>(101, 1)};
    // The dish in hand is a separate order from the queued one. Both are for dish 101, which the
    // fixture can cook, so only the full hands hold the cat back.
    master->myOrder = {std::make_shared<Order>(101, 1)};
    master->SetState(State::Idle);
    master->SetSubObject(static_cast<int>(ActServer::IdleSub::CheckWaitCook), "CheckWaitCook");
    EXPECT_FALSE(master->ActionIdle());
    EXPECT_EQ(Manager().registedOrderRecipts.size(), 1u) << "the order is not lost";
}

TEST_F(Actors, ABoxOpensOnceEvenOnTwoTapsInAFrame) {
    // One chef is hired but none is active, so it is created in its box.
    ASSERT_TRUE(LoadRestaurant(R"(, "_serverCounts": {"Chef": 1}, "_activeServerCounts": {"Chef": 0})"));
    ActServer* boxed = Manager().serveres.back()->GetComponent<ActServer>();
    ASSERT_EQ(boxed->state, State::InBox);
    EXPECT_EQ(bubbles->boxesShown, 1);
    TutorialManager::Instance().SetTutorialStep(15);
    // No frame runs between the two calls, so the cat is still in its box at the second one; the
    // active count must rise by one, not two.
    boxed->TryIdle();
    boxed->TryIdle();
    EXPECT_EQ(Save().GetActiveServerCount(CatType::Chef), 1);
    world->Step();
    EXPECT_EQ(boxed->state, State::InBox) << "the box animation plays first";
    // The wait ends as soon as the cat is idle, or after 120 frames, in which case the next check
    // fails.
    world->RunUntil([&] { return boxed->state == State::Idle; }, 120);
    EXPECT_EQ(boxed->state, State::Idle);
    EXPECT_GE(bubbles->boxesHidden, 1);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 16) << "the tapped box moves the tutorial on";
}

TEST_F(Actors, ALeavingCustomerFreesItsMarkerAndEveryQueueAndItsBubble) {
    ASSERT_TRUE(LoadRestaurant());
    ActBehaviorManager& manager = Manager();
    ActCustomer* customer = AddCustomer();
    WayPoint* seat = stage->FindWayPoints(WayPointType::Order).front().get();
    customer->SetUseWayPoint(seat);
    for (ListType type : {ListType::eEnter, ListType::eWaitOrder, ListType::eWaitCook}) customer->AddList(type);
    // Copied now because the actor is gone by the time the bubble is looked up under this name.
    const std::string name = customer->gameObject().name();
    bubbles->shown[name] = "order 1";
    // This single call has to undo everything set up above: the taken seat, the three queues, the
    // customer list and the bubble.
    manager.DestoryActor(customer);
    EXPECT_FALSE(seat->IsUse());
    EXPECT_TRUE(manager.enterCustomer.empty() && manager.waitOrderCustomer.empty() && manager.waitCookCustomer.empty());
    EXPECT_TRUE(manager.customeres.empty());
    EXPECT_EQ(bubbles->shown[name], "hidden") << "the overlay drops the bubble of a gone cat";

    // A queue whose head went without leaving it is led by the next one.
    ActCustomer* first = AddCustomer();
    ActCustomer* second = AddCustomer();
    first->AddList(ListType::eEnter);
    second->AddList(ListType::eEnter);
    // Destroying the object directly bypasses DestoryActor, so nothing takes the first customer
    // out of the queue. Questions about the head have to pass over the dead entry.
    engine::DestroyImmediate(&first->gameObject());
    EXPECT_TRUE(second->IsFirstObject(ListType::eEnter));
    EXPECT_EQ(manager.GetFirstObject<ActCustomer>(ListType::eEnter), second);

    // Reset destroys every listed actor, also those listed twice.
    ActCustomer* again = AddCustomer();
    again->AddList(ListType::eEnter);
    again->AddList(ListType::eWaitTable);
    // A reference that turns empty on destruction lets the test ask about the object after Reset
    // without touching a dangling pointer.
    const engine::Ref<engine::GameObject> object = &again->gameObject();
    manager.Reset();
    EXPECT_FALSE(object);
    EXPECT_TRUE(manager.serveres.empty() && manager.customeres.empty() && manager.enterCustomer.empty());
}

TEST_F(Actors, ACustomerWithNowhereToGoIsRemovedWhereItStands) {
    ASSERT_TRUE(LoadRestaurant());
    // Without any exit marker there is no destination left for a customer who wants to leave.
    for (const engine::Ref<WayPoint>& exit : stage->FindWayPoints(WayPointType::GuestExit))
        engine::DestroyImmediate(&exit->gameObject());
    ActCustomer* customer = AddCustomer();
    const engine::Ref<engine::GameObject> object = &customer->gameObject();
    customer->SetState(State::GoOut);
    customer->SetSubObject(0, "SetWayPoint");
    // The loop stops when the object is gone. It must go within five frames, so no walk can be
    // part of it.
    for (int i = 0; i < 5 && object; ++i) world->Step();
    EXPECT_FALSE(object);
}

TEST_F(Actors, AServerWhoseCustomerOrDishVanishedLooksForWorkAgain) {
    LoadWithChef();
    // LoadWithChef left play off, so it is switched on here; the action steps are then called
    // directly, without running a frame.
    Manager().Playing = true;
    ActServer* master = Master();
    ActCustomer* customer = AddCustomer();
    master->target = {customer};
    master->SetState(State::Order);
    // The master is waiting on its customer when that customer disappears, which is the moment the
    // order step has to notice.
    master->SetSubObject(static_cast<int>(ActServer::OrderSub::Wait), "Wait");
    Manager().DestoryActor(customer);
    EXPECT_TRUE(master->ActionOrder());
    EXPECT_EQ(master->state, State::Idle);
    // The target list is emptied too, so the next order does not begin with a customer that is
    // gone.
    EXPECT_TRUE(master->target.empty());

    engine::GameObject* dish = engine::GameObject::Create("Dish");
    master->goFood = dish;
    master->SetState(State::Serve);
    master->SetSubObject(static_cast<int>(ActServer::ServeSub::GoToBringCook), "GoToBringCook");
    // The dish is destroyed while the master is on its way to fetch it; the serve step must give
    // up and return to Idle.
    engine::DestroyImmediate(dish);
    EXPECT_TRUE(master->ActionServe());
    EXPECT_EQ(master->state, State::Idle);
}

TEST_F(Actors, AFullStaminaOfZeroShowsNoGauge) {
    // A full stamina of 0 would be the divisor of the gauge's fraction.
    ASSERT_TRUE(LoadRestaurant("", StageRow(1, 1, 1, 0)));
    for (int i = 0; i < 10; ++i) world->Step();
    const std::string master = Master()->gameObject().name();
    EXPECT_EQ(bubbles->gauges.count(master), 0u);
    EXPECT_GT(bubbles->gaugeHides, 0);
    // The other cats' gauges are checked as well, since an infinite or undefined value must not
    // reach the overlay from any of them.
    for (const auto& [name, value] : bubbles->gauges) EXPECT_TRUE(std::isfinite(value)) << name;
}

TEST_F(Actors, BrokenSavedStaffAndLooksAreReadSafely) {
    // Each saved number is outside its range: 99 chefs and 50 active ones are read as 2, -3
    // waiters as 0 and a speed of -2 as 1. The stage row also names chef look 999, which has no
    // row of its own.
    ASSERT_TRUE(LoadRestaurant(R"(, "_serverCounts": {"Chef": 99, "Waiter": -3}, "_activeServerCounts": {"Chef": 50},)"
                               R"( "_catSpeeds": {"Master": -2})",
                               StageRow(1, 1, 1, 100, 999)));
    int chefs = 0, waiters = 0;
    for (const auto& object : Manager().serveres) {
        const CatType type = object->GetComponent<Actor>()->catType;
        // The comparison adds 1 for a match and 0 otherwise.
        chefs += type == CatType::Chef;
        waiters += type == CatType::Waiter;
    }
    EXPECT_EQ(chefs, 2) << "no more chefs than the stage's two hire upgrades give";
    EXPECT_EQ(waiters, 0);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "Chef count 99 read as 2, active 2"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "Master speed read as 1"));
    EXPECT_FLOAT_EQ(stage->GetSpeed(CatType::Master), 1.0f);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "no look row for a Chef cat"));
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(Actors, AWalkArrivesOnceAndAWalkSetOnArrivalIsWalkedInTurn) {
    ASSERT_TRUE(LoadRestaurant());
    Manager().Playing = false;
    ActServer* master = Master();
    const engine::Vector3 start = master->transform().position();
    const engine::Vector3 first = start + engine::Vector3{1, 0, 0}, second = start + engine::Vector3{1, 0, 1};
    int firstArrivals = 0, secondArrivals = 0;
    master->Move(first);
    // Replaces the arrival handler of the actor. While it runs, the handler sets a new destination
    // and assigns its own successor, so the path must accept both from within the call.
    master->aiPath->onArrive = [&] {
        ++firstArrivals;
        master->aiPath->SetDestination(second);
        master->aiPath->onArrive = [&] { ++secondArrivals; };
    };
    // Ten seconds are far more than the two short walks need. The extra frames show that a cat
    // standing at its goal does not report its arrival again.
    for (int i = 0; i < 600; ++i) world->Step();
    EXPECT_EQ(firstArrivals, 1);
    EXPECT_EQ(secondArrivals, 1);
    EXPECT_LT(engine::Vector3::Distance(master->transform().position(), second), 0.06f);
    // The actor's own arrival marks the move ended once the cat stands there.
    master->Move(start);
    // Straight after the order to move, the end mark of the earlier walk must be gone.
    EXPECT_FALSE(master->IsMoveEnd());
    world->RunUntil([&] { return master->IsMoveEnd(); }, 600);
    EXPECT_TRUE(master->IsMoveEnd());
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

// Each row starts one idle step at a given sub-state and checks which sub-state it leads to. The
// last row differs from the second only in having company and from the third only in not having
// slept, so together they show that both conditions are needed for the walk to a sleep spot.
TEST_F(Actors, IdleChecksSkipWhatTheCatMayNotDo) {
    using Sub = ActServer::IdleSub;
    struct Case {
        const char* who;
        bool withChef;
        bool chefSteps;
        Sub from;
        bool sleptBefore;
        Sub to;
    } cases[] = {
        {"a chef that may not serve skips the order check", true, true, Sub::CheckWaitOrder, false, Sub::CheckWaitingCookPlace},
        {"a lone master never walks to a sleep spot", false, false, Sub::IdleCanSleep, false, Sub::CheckWaitCook},
        {"a cat that slept this spell does not again", true, false, Sub::IdleCanSleep, true, Sub::CheckWaitCook},
        {"with company the master walks to a sleep spot", true, false, Sub::IdleCanSleep, false, Sub::IdleGoToSleep},
    };
    // Every row loads the restaurant anew, so positions and queues from the row before do not
    // count. Both branches leave play off, so no tree moves the sub-state.
    for (const Case& c : cases) {
        if (c.withChef) {
            LoadWithChef();
        } else {
            ASSERT_TRUE(LoadRestaurant());
            Manager().Playing = false;
        }
        // Rows in which the chef steps must also load one, because the pointer is set by
        // LoadWithChef.
        ActServer* cat = c.chefSteps ? chef : Master();
        cat->SetState(State::Idle);
        cat->SetSubObject(static_cast<int>(c.from), "from");
        // Set after the state and sub-state, so that nothing done while entering Idle can change
        // what the row asks for.
        cat->isSleepPos = c.sleptBefore;
        // One call makes one move: false means the cat has found no work yet and goes on with the
        // next check.
        EXPECT_FALSE(cat->ActionIdle()) << c.who;
        EXPECT_EQ(cat->SubObject(), static_cast<int>(c.to)) << c.who;
    }
}

}  // namespace
}  // namespace stage_test
