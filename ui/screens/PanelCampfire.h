#pragma once
#include "ui/framework/UIPopupPanel.h"

// The campfire screen between two stages, in its least form: while it is shown, play stays
// paused. Its fade and the reward popup follow with the stage-change feature.
class PanelCampfire : public UIPopupPanel {
public:
    static constexpr auto Fields() { return UIPopupPanel::Fields(); }

protected:
    void OnUpdate() override;
};
