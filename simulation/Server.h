#pragma once
#include "simulation/Actor.h"

// A staff actor whose order taking reports by its sub-state: done once the order is complete,
// else still running. Staff cats are ActServer; nothing in the game makes a Server.
class Server : public Actor {
public:
    enum class ResValue { Failed = 0, Success = 1, Running = 2 };
    enum class OrderSub { ResCustomer = 0, GoToCustomer = 1, GetOrder = 2, OrderComplete = 3 };
    enum class CookSub { CheckOrder = 0, CheckCook = 1, GoToCookWait = 2, GoToCook = 3, Cook = 4 };
    enum class ServeSub { CheckCook = 0, GoToServe = 1, Serve = 2, GetMoney = 3 };

    ResValue DoOrder() const {
        return SubObject() == static_cast<int>(OrderSub::OrderComplete) ? ResValue::Success : ResValue::Running;
    }
};
