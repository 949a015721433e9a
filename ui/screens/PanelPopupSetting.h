#pragma once
#include "ui/framework/UIPopupPanel.h"

// The first settings popup, kept as a bare panel with no behaviour of its own; the settings
// screen is PanelPopupSetting2. Nothing in the game opens it.
class PanelPopupSetting : public UIPopupPanel {};
