#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceRoom.h"

// Makes dish objects from the food template.
class FoodFactory {
public:
    static constexpr const char* TemplatePath = "Prefabs/Food";
    // What a dish's root is given as it is made: its PerfectFood here, its FoodGo and speech
    // bubble from its order (ActBehaviorManager::PutCookGo, FoodGo::Init), and the perfect-dish
    // effect under it (PerfectFood::Init).
    static constexpr engine::InstanceRoom DishRoom{.components = 3, .children = 1};

    std::string GetResourcesPath(int /*menuId*/) const { return TemplatePath; }
    // A copy of the template under parent at its origin, with a PerfectFood; nothing when the
    // template is missing.
    engine::GameObject* AddFoodObject(int menuId, engine::Transform* parent) const;
};
