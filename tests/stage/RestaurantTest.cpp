// The restaurant end to end: a customer walks in, is served, pays and leaves, and nothing of it
// is left in the queues or on the markers.
#include <gtest/gtest.h>

#include "simulation/OrderRecipt.h"
#include "simulation/WayPoint.h"
#include "tests/stage/ActorWorld.h"

namespace stage_test {
namespace {

using BigDecimal = ProjectQZR::Shared::BigDecimal;

// Runs one customer's whole visit, once with the master serving and once with a waiter at the
// serving bar. Each case loads the restaurant afresh, notes the price and balance, adds a customer
// and steps the world until its object is gone. Then it checks the log line, the coins, the
// manager's lists and the stage's markers for anything the visit left behind.
class Restaurant : public ActorWorld {};

TEST_F(Restaurant, ACustomerIsServedPaysTheMenuPriceAndLeavesNothingBehind) {
    struct Case {
        const char* how;
        int managerServing;
        const char* staff;
    } cases[] = {
        {"by the master", 1, ""},
        {"through the serving bar", 0, R"(, "_serverCounts": {"Waiter": 1}, "_activeServerCounts": {"Waiter": 1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Without this, the log line of the first case could satisfy the check of the second.
        log.Clear();
        ASSERT_TRUE(LoadRestaurant(c.staff, StageRow(c.managerServing)));
        ActBehaviorManager& manager = Manager();
        const BigDecimal price = stage->GetMenuPrice(101);
        const BigDecimal start = stage->CurrentCoin();
        ActCustomer* customer = AddCustomer();
        ASSERT_TRUE(customer);
        // The name is copied and the object watched through a Ref, because the customer is gone by
        // the time the log is checked.
        const std::string name = customer->gameObject().name();
        const engine::Ref<engine::GameObject> object = &customer->gameObject();
        // Stays true once set, as a server carries a dish for just part of the visit.
        bool usedTheBar = false;
        world->RunUntil([&] {
            // A dish carried from the bar is held by its server until it is handed over.
            for (const auto& staff : manager.serveres)
                usedTheBar = usedTheBar || staff->GetComponent<ActServer>()->goFood;
            // The Ref turns false when the object is destroyed, which ends the run. The limit of
            // 60 x 180 frames is three minutes at 60 frames a second.
            return !object;
        }, 60 * 180);
        ASSERT_FALSE(object) << "the customer has left";
        EXPECT_EQ(usedTheBar, c.managerServing == 0);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Info, name + " served: 1 dish, paid " + price.ToString() + " coins"));
        EXPECT_EQ(stage->CurrentCoin(), start + price);
        for (const auto* list : {&manager.customeres, &manager.enterCustomer, &manager.waitTableCustomer,
                                 &manager.waitOrderCustomer, &manager.waitCookCustomer, &manager.orderServeres,
                                 &manager.waitCookServeres, &manager.cookServeres, &manager.serveServeres,
                                 &manager.waitCompletedCookds})
            EXPECT_TRUE(list->empty());
        EXPECT_TRUE(manager.registedOrderRecipts.empty());
        // A marker still in use would stay blocked for the next cat. Entries can be empty, so each
        // one is tested before it is asked.
        for (int kind = 1; kind <= 17; ++kind)
            for (const engine::Ref<WayPoint>& point : stage->FindWayPoints(static_cast<WayPointType>(kind)))
                EXPECT_FALSE(point && point->IsUse()) << "marker kind " << kind << " is still held";
    }
}

}  // namespace
}  // namespace stage_test
