#pragma once
#include <memory>
#include <vector>

#include "core/numbers/BigDecimal.h"
#include "refdata/CatType.h"

// One dish a customer asked for: its units, its cooking or eating timer and its price. Orders
// are shared: the customer's receipt, the actor manager's waiting list, the cook and the dish
// object all hold the same one.
class Order {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    enum class State { None = 0, Ordered = 1, ResCook = 2, Cook = 3, CookEnd = 4, Pick = 5, Serve = 6, Eat = 7, EatEnd = 8 };

    int menuID = 0;
    BigDecimal price;
    std::vector<int> orderList;  // one entry per unit still in the order
    int resCount = 0;            // units reserved by a server
    float cookCompleteTime = 0;  // seconds left of the running timer
    float cookTimeSec = 1;       // full length of the running timer
    bool isSpecial = false;
    State state = State::None;

    Order(int menuID, int count);

    float CompleteTime() const { return cookCompleteTime; }
    int Count() const { return static_cast<int>(orderList.size()); }
    int WaitCount() const { return Count() - resCount; }

    // Starts cooking: draws the perfect dish, sets the cooking time (a tired cook is slower).
    void CookStart(CatType type, bool IsTired);
    // CookEnd once the cooking clock has run out.
    void Cooking();
    // Advances the running timer by the frame time and returns the fraction left (0 when out).
    float RemainTime();
    void EatStart();
    // The player's tap on the eating bubble: the dish ends at once with the eat-at-once bonus.
    void SetEatDirect();
    void Consume();
    // Pays the dish into the stage's coins and returns what was paid.
    BigDecimal PayForFood();
    bool ResServe();
    void SetPrice(const BigDecimal& value) { price = value; }
    const BigDecimal& GetPrice() const { return price; }
    std::vector<int> ToArray() const { return orderList; }

private:
    bool _eatDirectApplied = false;
};

using OrderPtr = std::shared_ptr<Order>;
