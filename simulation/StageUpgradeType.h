#pragma once

// What a restaurant upgrade does (CRefRestUpgrade::ConditionType).
enum class StageUpgradeType : int {
    None = 0,
    CatSpawn = 1,
    CatSpeed = 2,
    CookingTime = 3,
    CookingPrice = 4,
    TotalCookingPrice = 5,
    CustomerSpawn = 6,
};
