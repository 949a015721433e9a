#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// One entry of the popup stack: a main panel with its sub panels.
struct UIPopupPanelSet {
    engine::Ref<UIPopupPanel> mainPanel;
    std::vector<engine::Ref<UIPopupPanel>> subPanels;
    bool isBack = false;
    bool isPopup = false;
    // The open index the set's base depth was made from (depth = index x 1000 + level x 100000).
    int depthIndex = 0;

    UIPopupLevel PopupLevel() const { return mainPanel ? mainPanel->PopupLevel : UIPopupLevel::Bottom; }
};
