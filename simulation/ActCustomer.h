#pragma once
#include <memory>
#include <optional>

#include "core/numbers/BigDecimal.h"
#include "simulation/Actor.h"

class OrderRecipt;

// A customer cat: walks in, queues for a seat or a waiting place (or leaves disappointed),
// waits for its order to be taken, eats and pays each dish as it arrives, and walks out.
class ActCustomer : public Actor {
public:
    using BigDecimal = ProjectQZR::Shared::BigDecimal;

    enum class IdleSub { SetWayPoint = 0, GoToWayPoint, CheckTable, CheckWaitTable, GoToTable, GoToWaitTable, WaitTable, IdleComplete };
    enum class OrderSub { WaitOrder = 0, OrderComplete };
    enum class CookSub { WaitCook = 0, Eat, EatComplete, CookComplete };
    enum class OutSub { SetWayPoint = 0, GoToOutPoint, Destory, OutComplete };

    std::shared_ptr<OrderRecipt> orderRecipt;
    engine::Ref<engine::GameObject> targetFood;
    float _watingTime = 0;

    // Whole dishes eaten and coins paid (each payment rounded up, as the balance takes it).
    int eatenDishes = 0;
    BigDecimal paidCoins;

    float watingTime() const { return _watingTime; }
    // Also wears the bored face at or past the stage's boredom time, else the normal one.
    void watingTime(float value);

    void Init(int id, CatType type) override;
    void _Update() override;
    bool ActionInBox() override { return true; }
    bool ActionIdle() override;
    bool ActionOrder() override;
    bool ActionCook() override;
    bool ActionOut() override;
    // The paid coins fly from the customer to the coin counter; the price shows at the seat
    // for about a second.
    void CoinFX(const BigDecimal& price);
    // May leave a tip of price x "TipDefaultMultiple" / 1000000 x the tip-size bonus / 100 at the
    // table: from tutorial step 34 when the tip-chance bonus beats a draw from 0 to 100, and
    // always at step 32 (which moves the tutorial to 33). Answers the tip left, if any.
    std::optional<BigDecimal> PutTip(int place_id, const BigDecimal& price, engine::Transform* trans);
    void SetOrder(const std::shared_ptr<OrderRecipt>& value) { orderRecipt = value; }
    void SetIdleTest() { SetState(State::None); }

private:
    template <class Sub>
    void SetSub(Sub sub);
    // Walks to the first free marker of the kind and holds it; false when none is free.
    bool GoTo(WayPointType type);
    // watingTime(value) with the stage's boredom time already read.
    void watingTime(float value, float boredSeconds);
};
