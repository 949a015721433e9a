/*
 * Builds a dish from the one food template, whatever the menuId; the PerfectFood is added here so
 * that FoodGo::Init can later find it and hand it the order.
 */
#include "simulation/FoodFactory.h"

#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "simulation/PerfectFood.h"

engine::GameObject* FoodFactory::AddFoodObject(int /*menuId*/, engine::Transform* parent) const {
    std::shared_ptr<const engine::Template> food = engine::Template::Load(TemplatePath);
    if (!food) return nullptr;
    engine::GameObject* made = engine::Instantiate(food.get(), parent, DishRoom);
    if (!made) return nullptr;
    made->transform().SetLocalPosition(engine::Vector3::zero());
    made->AddComponent<PerfectFood>();
    return made;
}
