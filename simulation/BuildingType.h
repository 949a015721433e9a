#pragma once

// The kind of a building; each Building subclass answers its own.
enum class BuildingType : int { None = 0, Menu = 1, CookingTable = 2, OrderTable = 3, OrderChair = 4, RestPlace = 5 };
