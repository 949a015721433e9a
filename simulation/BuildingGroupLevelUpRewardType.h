#pragma once

// The bonus kinds of a level band.
enum class BuildingGroupLevelUpRewardType : int { None = 0, CookingSellPrice = 1, OpenCookingTable = 2 };
