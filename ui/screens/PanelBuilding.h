#pragma once
#include "ui/framework/UIPopupPanel.h"

// The building panel over the stage, in its least form: the dish level-up widget and the
// building level-up bubble follow with their features.
class PanelBuilding : public UIPopupPanel {
public:
    static constexpr auto Fields() { return UIPopupPanel::Fields(); }

    // Hides the building level-up bubble (none yet); called when play starts.
    void InIt() {}
    // Refreshes the dish level-up widget while it is shown (none yet).
    void Refresh() {}
    void CloseBuildingTutorial() {}
};
