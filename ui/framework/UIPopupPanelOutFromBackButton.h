#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"
#include "ui/framework/UIPopupPanel.h"

// On a panel template: the back key closes the panel (with its outro) delayTime seconds of
// game time after it was pressed while the panel had the focus and no touch defence was on.
class UIPopupPanelOutFromBackButton : public engine::Behaviour {
public:
    engine::Ref<UIPopupPanel> outPopupPanel;
    std::vector<engine::Ref<UIPopupPanel>> outSubPopupPanel;
    float delayTime = 0.0f;
    // Passed to the panel's Out as its close-all flag.
    bool isFirstOut = false;
    // Game time at which to close; 0: none.
    float m_fOutTime = 0.0f;

    static constexpr auto Fields() {
        return engine::FieldList(engine::F("outPopupPanel", &UIPopupPanelOutFromBackButton::outPopupPanel),
                                 engine::F("outSubPopupPanel", &UIPopupPanelOutFromBackButton::outSubPopupPanel),
                                 engine::F("delayTime", &UIPopupPanelOutFromBackButton::delayTime),
                                 engine::F("isFirstOut", &UIPopupPanelOutFromBackButton::isFirstOut));
    }

    void Start() override;
    void Update() override;

private:
    void DoOut();
};
