/*
 * Moves a customer's dishes through two lists of shared orders. IsMenuNonCount reserves a unit in
 * orders, PushCook turns it into an entry in foods, and EatStart, EatComplete and Consume then
 * work on the served dishes until both lists are empty. Eating acts on the front of foods, while
 * serving and consuming look a dish up by its menuID.
 */
#include "simulation/OrderRecipt.h"

#include "core/sound/AudioManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "core/singletons/CSingleton.h"
#include "refdata/CReferenceManager.h"
#include "simulation/Stage.h"

namespace {

using YARQ::ReferenceTable::CReferenceManager;
using YARQ::ReferenceTable::References;

// Null entries are skipped, and the end iterator means no match, so callers must test for it
// before dereferencing.
template <class List>
typename List::iterator FirstOfDish(List& list, int menuID) {
    auto it = list.begin();
    while (it != list.end() && !(*it && (*it)->menuID == menuID)) ++it;
    return it;
}

}  // namespace

OrderRecipt::OrderRecipt(int orderID_, std::vector<OrderPtr> orders_)
    : orderID(orderID_), orders(std::move(orders_)), time(engine::Clock::Now()) {}

namespace {

int UnitsOf(const std::vector<OrderPtr>& list) {
    int count = 0;
    for (const OrderPtr& order : list)
        if (order) count += order->Count();
    return count;
}

}  // namespace

// Units still to be served and units served but not yet eaten both count.
int OrderRecipt::GetOrderCount() const { return UnitsOf(orders) + UnitsOf(foods); }

const std::string& OrderRecipt::GetIconName() const {
    static const std::string none;
    if (orders.empty() || !orders.front()) return none;
    const int menuID = orders.front()->menuID;
    const CReferenceManager& tables = References();
    // The cached pointer refers to a string owned by the tables, so a new table version forces a
    // fresh lookup even for the same dish. A dish missing from the tables is cached as the empty
    // name.
    if (!_iconName || menuID != _iconMenuID || tables.version() != _iconTablesVersion) {
        const auto* dish = tables.FindRefCooking(menuID);
        _iconName = dish ? &dish->CookingAssetID() : &none;
        _iconMenuID = menuID;
        _iconTablesVersion = tables.version();
    }
    return *_iconName;
}

bool OrderRecipt::IsMenuNonCount(int menuID) {
    for (const OrderPtr& order : orders)
        if (order && order->menuID == menuID && order->WaitCount() > 0) {
            ++order->resCount;
            return true;
        }
    return false;
}

bool OrderRecipt::PushCook(const Order& cooked) {
    auto it = FirstOfDish(orders, cooked.menuID);
    if (it == orders.end()) return false;
    Order& order = **it;
    auto food = std::make_shared<Order>(cooked.menuID, order.Count());
    food->isSpecial = cooked.isSpecial;
    food->price = cooked.price;
    foods.push_back(std::move(food));
    // Consume also releases the reservation made by IsMenuNonCount.
    order.Consume();
    // The reference order may dangle after this erase, so nothing may use it below.
    if (order.Count() <= 0) orders.erase(it);
    return true;
}

void OrderRecipt::EatStart() {
    if (foods.empty()) return;
    // target shares ownership with foods, so the dish stays alive here after Consume has removed
    // it from the list.
    target = foods.front();
    target->EatStart();
    const int sound = static_cast<int>(CommonDefine::SoundTypes::Eat_01) + engine::Random::Range(0, 2);
    AudioManager::Instance().PlaySound(static_cast<CommonDefine::SoundTypes>(sound), false, 1);
}

bool OrderRecipt::EatComplete() {
    if (foods.empty() || !foods.front()) return false;
    // This is more than a query: RemainTime advances the eating timer by one frame, so a second
    // call in the same frame would make the dish finish sooner.
    if (foods.front()->RemainTime() > 0) return false;
    foods.front()->state = Order::State::EatEnd;
    return true;
}

float OrderRecipt::EatTime() const {
    // Seconds left of the front dish; with nothing served, the stage's full eating time is
    // returned instead.
    if (!foods.empty() && foods.front()) return foods.front()->CompleteTime();
    const Stage* stage = Stage::Instance_noneCreate();
    return stage ? stage->GetEatTime() : 0.0f;
}

bool OrderRecipt::EatDirect() {
    if (foods.empty() || !foods.front()) return false;
    foods.front()->SetEatDirect();
    return true;
}

bool OrderRecipt::Consume(int menuID) {
    auto it = FirstOfDish(foods, menuID);
    if (it == foods.end()) return false;
    Order& food = **it;
    // The price is copied before the erase, which may release the order that holds it.
    lastPrice = food.price;
    food.Consume();
    if (food.Count() <= 0) foods.erase(it);
    return true;
}

bool OrderRecipt::IsHaveMenu(int menuID) const {
    for (const OrderPtr& order : orders)
        if (order && order->menuID == menuID) return true;
    return false;
}
