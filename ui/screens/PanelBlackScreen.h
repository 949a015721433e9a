#pragma once
#include "ui/framework/UIPopupPanel.h"

// A plain full-screen panel (its black look is template data) that does nothing when it comes
// in. Nothing in the game opens it.
class PanelBlackScreen : public UIPopupPanel {
protected:
    void OnIn(bool /*isFirstCall*/) override {}
};
