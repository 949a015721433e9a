/*
 * Creates the effect under this object on first need and switches it on or off with the order's
 * special flag.
 */
#include "simulation/PerfectFood.h"

#include "platform/engine/Template.h"
#include "platform/engine/World.h"

void PerfectFood::Init() {
    if (perfectFood) return;
    std::shared_ptr<const engine::Template> effect = engine::Template::Load(EffectPath);
    if (!effect) return;
    perfectFood = engine::Instantiate(effect.get(), &transform());
    if (!perfectFood) return;
    perfectFood->transform().SetLocalPosition(engine::Vector3::zero());
    perfectFood->SetActive(false);
}

void PerfectFood::SetOrder(const OrderPtr& order) {
    // Init is called here too, so an order set before Start still gets its effect.
    Init();
    myOrder = order;
    if (perfectFood) perfectFood->SetActive(order && order->isSpecial);
}
