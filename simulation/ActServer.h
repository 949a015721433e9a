#pragma once
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Routine.h"
#include "simulation/Actor.h"
#include "simulation/Order.h"
#include "simulation/WayPointType.h"

class FoodGo;
class PerfectFood;

// A staff cat (master, chef or waiter): starts idle or boxed, decides once per frame in a fixed
// cycle of checks whether to rest, cook, take an order or carry a dish from the serving bar,
// spends stamina on walks and work and rests when it has none left. See docs/actors.md.
class ActServer : public Actor {
public:
    enum class InBoxSub { InBox = 0, InBoxComplete = 1 };
    enum class IdleSub {
        Idle = 0, CheckWaitRest, CheckWaitCook, CheckFindCook, CheckWaitOrder, CheckWaitingCookPlace, IdleCanSleep,
        IdleGoToSleep, IdleComplete,
    };
    enum class RestSub { SetRestPoint = 0, GoToRest, Wait, Rest, RestComplete };
    enum class OrderSub { SetCustomerPoint = 0, GoToCustomer, Wait, Order, OrderComplete };
    enum class CookSub { SetCookPoint = 0, GoToCook, Cook, SetWaitCookPoint, GoToWaitCook, CheckCook, CookComplete };
    enum class ServeSub { SetBringCookPoint = 0, GoToBringCook, BringCook, SetServePoint, GoToServe, Serve, ServeComplete };
    enum class eEnergyType { eRest = 0, eOrder, eMove, eCook, eServe, eRestTime, eDebuff };

    std::vector<engine::Ref<Actor>> target;
    std::vector<OrderPtr> myOrder;
    engine::Ref<engine::GameObject> goFood;
    bool is_serving = false;
    bool is_left = true;
    int stamian = -1;
    engine::Ref<PerfectFood> _perfectFood;
    engine::Ref<engine::GameObject> _prepareObject;
    engine::Ref<engine::Animation> _prepareAnimation;
    engine::Ref<engine::GameObject> _catObject;
    float IdleTime = 0;
    float sleepTime = 1.5f;
    bool isSleepPos = true;

    // The current stage row's stamina figure of that kind (0 without a row); eDebuff is the
    // stage's tired factor, Stage::GetTiredDebuffRate.
    static float StaminaData(eEnergyType type);
    int defaultStamina() const { return static_cast<int>(StaminaData(eEnergyType::eRest)); }
    // The time the idle steps count with: the frame's (scaled) time.
    static float idleDeltaTime();
    float GetStamianPer() const;
    static float kOrderTime();
    float WaitTime() const { return waitTime / maxWaitTime; }
    bool IsTired() const { return stamian == 0; }

    void Awake() override;
    void Init(int id, CatType type) override;
    void SetState(State value) override;
    void SetStamina(int value);
    void ConsumeStamina(eEnergyType type);
    // Opens the box after a tap (once: a second tap while it opens does nothing).
    void TryIdle();
    void OpenBox() { SetSub(InBoxSub::InBoxComplete); }

    bool ActionInBox() override;
    bool ActionIdle() override;
    bool ActionRest() override;
    bool ActionOrder() override;
    bool ActionCook() override;
    bool ActionServe() override;

    bool IsMenuCanCook(int menuID) const;
    bool IsCanServe() const;
    OrderPtr IsCanCook() const;
    OrderPtr IsCanCookWait() const;
    bool IsCanUseCook() const;
    Actor* GetFirstObject(ListType type) const;
    FoodGo* GetFirstFood(ListType type) const;
    bool IsNearCustomer(const Actor* actor, ListType type) const;
    bool IsNearFood(const FoodGo* food) const;
    engine::Vector3 GetSleepPos(const engine::Vector3& pos) const;

private:
    // Sets the sub-state and its name.
    void SetSub(InBoxSub sub);
    void SetSub(IdleSub sub);
    void SetSub(RestSub sub);
    void SetSub(OrderSub sub);
    void SetSub(CookSub sub);
    void SetSub(ServeSub sub);
    engine::Routine tryIdle();
    void ShowBox(bool boxed);
    // The customer in target[0] while it still exists; a gone one leaves target.
    Actor* Customer();
    void TakeOrder(const OrderPtr& order, State next, CookSub sub);
    // First marker of the kind in the group of `near`'s held marker (free ones only when asked).
    WayPoint* GroupMarker(WayPointType type, const WayPoint* near, bool freeOnly) const;
    void PlayGameSound(int sound, bool isLoop = false) const;

    bool _opening = false;
};
