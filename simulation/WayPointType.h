#pragma once

// The kind of a layout marker; each WayPoint subclass fixes its own.
enum class WayPointType : int {
    None = 0,
    Cooking = 1,
    CookingWait = 2,
    Ordered = 3,
    EmployeeSpawn = 4,
    Order = 5,
    OrderWait = 6,
    GuestMove = 7,
    GuestEnter = 8,
    GuestExit = 9,
    CookingDropoff = 10,
    CookingPickup = 11,
    Tip = 12,
    MasterSpawn = 13,
    ChefSpawn = 14,
    WaiterSpawn = 15,
    RestPlace = 16,
    Placement = 17,
};

// The number of kinds: each kind's value is below it.
inline constexpr int WayPointTypeCount = 18;
