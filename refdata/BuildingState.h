#pragma once

// The state of a building, saved per building as its number: hidden, shown as a closed box,
// or open.
enum class BuildingState : int { Deactivate = 0, Prepare = 1, Activate = 2 };
