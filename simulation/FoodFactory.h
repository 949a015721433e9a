#pragma once
#include <string>

#include "platform/engine/GameObject.h"

// Makes dish objects from the food template.
class FoodFactory {
public:
    static constexpr const char* TemplatePath = "Prefabs/Food";

    std::string GetResourcesPath(int /*menuId*/) const { return TemplatePath; }
    // A copy of the template under parent at its origin, with a PerfectFood; nothing when the
    // template is missing.
    engine::GameObject* AddFoodObject(int menuId, engine::Transform* parent) const;
};
