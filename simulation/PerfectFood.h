#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "simulation/Order.h"

// The special-dish effect over a staff cat carrying a special dish, or over a special dish on
// the serving bar.
class PerfectFood : public engine::Behaviour {
public:
    static constexpr const char* EffectPath = "FX/FX_PerfectFood";

    OrderPtr myOrder;
    engine::Ref<engine::GameObject> perfectFood;

    // Makes the (hidden) effect once.
    void Init();
    // Shows the effect exactly when the order exists and is special.
    void SetOrder(const OrderPtr& order);
    void Start() override { Init(); }
};
