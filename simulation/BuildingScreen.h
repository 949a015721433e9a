#pragma once

class BuildingMenu;

// The building panel (the dish level-up bubble over a menu building) as the simulation sees it,
// handed out by StageScreens::Buildings() while the panel exists.
class BuildingScreen {
public:
    // Hides the level-up bubble.
    virtual void InIt() = 0;
    // Refreshes the dish bubble when it is shown.
    virtual void Refresh() = 0;
    // Shows the dish bubble for that menu, or hides it when it is shown for that menu already.
    virtual void TryOpenBuildingGroupUpgrade(BuildingMenu& buildingMenu) = 0;
    // Hides the dish bubble, except where the tutorial keeps it.
    virtual void CloseBuildingGroupUpgrade() = 0;
    // Hides the building level-up bubble.
    virtual void CloseBuildingTutorial() = 0;

protected:
    ~BuildingScreen() = default;
};
