#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "simulation/Order.h"

// Everything one customer ordered: the dishes still to be served (`orders`), the dishes
// served and waiting to be eaten (`foods`) and the dish being eaten (`target`).
class OrderRecipt {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    int orderID = 0;
    std::vector<OrderPtr> orders;
    engine::DateTime time;
    BigDecimal lastPrice;
    std::vector<OrderPtr> foods;
    OrderPtr target;

    OrderRecipt(int orderID, std::vector<OrderPtr> orders);

    int GetOrderCount() const;
    // The dish icon of the first order; empty without one.
    const std::string& GetIconName() const;
    // Reserves a unit of that dish for a cooked dish on its way; false when none is free.
    bool IsMenuNonCount(int menuID);
    // The cooked dish reaches the customer: a unit of its dish moves from `orders` to `foods`,
    // carrying the cooked order's price and special flag. False when no order has that dish.
    bool PushCook(const Order& cooked);
    bool IsCanEat() const { return !foods.empty(); }
    void EatStart();
    bool EatComplete();
    float EatTime() const;
    bool EatDirect();
    // The eaten dish leaves `foods`; its price becomes `lastPrice`.
    bool Consume(int menuID);
    bool ServeComplete() const { return orders.empty() && foods.empty(); }
    bool IsHaveMenu(int menuID) const;

private:
    // The icon last looked up (a bubble asks every frame): its dish and the tables it came from.
    mutable const std::string* _iconName = nullptr;
    mutable int _iconMenuID = 0;
    mutable std::uint64_t _iconTablesVersion = 0;
};
