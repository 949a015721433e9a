#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIPopupPanel.h"

// The main play screen, in its least form: the coin counter of the running stage. Its buttons,
// boosts and tutorial pointers follow with the main-screen feature.
class PanelMain : public UIPopupPanel {
public:
    engine::Ref<widgets::Label> m_labelCoin;

    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields(), engine::F("m_labelCoin", &PanelMain::m_labelCoin));
    }

    // The coin counter shows the stage's coins in unit text; the gems only when isCashUpdate.
    void Refresh(bool isCashUpdate);

protected:
    void OnIn(bool isFirstCall) override;
};
